/*
 * Texts are marked in one shared set, which its own type separates from other marks.
 */
#include "ui/base/TimeOfDay.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct TimesOfDay : DeclaredSet {};

}  // namespace

void TimeOfDay::declare(DisplayObject& text) { singleton<TimesOfDay>().add(text); }

bool TimeOfDay::isDeclared(const DisplayObject& text) { return singleton<TimesOfDay>().holds(text); }
