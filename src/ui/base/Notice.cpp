/*
 * Keeps the declared objects in one shared set, where declaring an object again changes nothing.
 */
#include "ui/base/Notice.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct Notices : DeclaredSet {};

}  // namespace

void Notice::declare(DisplayObject& object) { singleton<Notices>().add(object); }

bool Notice::isDeclared(const DisplayObject& object) { return singleton<Notices>().holds(object); }
