/*
 * Puts a row to the left at once and tweens it in; row 2 starts after 300 ms.
 */
#include "ui/list/RowEntrance.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr auto kSlideTime = 300ms;
constexpr auto kStagger = 150ms;

}  // namespace

void slideRowIn(DisplayObject& row, int index, double distance) {
  row.setX(-distance);
  row.tween(row, kSlideTime, {.x = 0}, {.delay = index * kStagger, .ease = Ease::ExpoOut});
}
