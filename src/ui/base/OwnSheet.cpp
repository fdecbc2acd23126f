/*
 * Keeps declared objects in a set with its own type, apart from those declared as notices.
 */
#include "ui/base/OwnSheet.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct OwnSheets : DeclaredSet {};

}  // namespace

void OwnSheet::declare(DisplayObject& object) { singleton<OwnSheets>().add(object); }

bool OwnSheet::isDeclared(const DisplayObject& object) { return singleton<OwnSheets>().holds(object); }
