/*
 * Both calls use one shared set, whose own type keeps these marks apart from other DeclaredSets.
 */
#include "ui/base/PageSign.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct PageSigns : DeclaredSet {};

}  // namespace

void PageSign::declare(DisplayObject& object) { singleton<PageSigns>().add(object); }

bool PageSign::isDeclared(const DisplayObject& object) { return singleton<PageSigns>().holds(object); }
