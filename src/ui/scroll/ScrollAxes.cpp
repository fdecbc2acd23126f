/*
 * Keeps the ways in one shared table looked up by object; an object without an entry reads as all
 * false.
 */
#include "ui/scroll/ScrollAxes.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct Declared : DeclaredValues<ScrollAxes::Ways> {};

}  // namespace

void ScrollAxes::declare(DisplayObject& moved, Ways ways) { singleton<Declared>().set(moved, ways); }

ScrollAxes::Ways ScrollAxes::of(const DisplayObject& object) {
  const Ways* ways = singleton<Declared>().find(object);
  return ways ? *ways : Ways{};
}
