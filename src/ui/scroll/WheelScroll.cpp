/*
 * Turns wheel steps into pixels, 2 into 120, and leaves the event to outer scrollers when
 * `scrollBy` reports no movement.
 */
#include "ui/scroll/WheelScroll.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

namespace WheelScroll {

void follow(DisplayObject& scroller, std::function<bool(double distance)> scrollBy) {
  scroller.on(Mouse::kWheel, [scrollBy = std::move(scrollBy)](MouseEvent& event) {
    if (event.wheel != 0 && scrollBy(event.wheel * kNotch)) event.stopPropagation();
  });
}

}  // namespace WheelScroll
