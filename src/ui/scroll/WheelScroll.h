// On the desktop the mouse wheel scrolls what a drag scrolls. Each scroller says how a wheel's distance moves its
// content; a turn that moved it goes no further, so that a list inside a scrolled page takes the wheel first.
//
//   WheelScroll::follow(*this, [this](double distance) { return slideBy(distance); });
#pragma once

#include <functional>

class DisplayObject;

namespace WheelScroll {

// Design pixels that one notch of the wheel moves content by.
inline constexpr double kNotch = 60;

// `scrollBy` moves the content by that distance along its way within its range, a turn away from the player as a drag
// down or right would, and says whether it moved.
void follow(DisplayObject& scroller, std::function<bool(double distance)> scrollBy);

}  // namespace WheelScroll
