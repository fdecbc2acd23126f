/*
 * Tells taps from swipes by the finger's last step, and turns a tap into a selection or, on the
 * selected item, a click.
 */
#include "gpu/list/carousel/SBasicImageBox3D.h"

#include <cmath>

#include "platform/display/InputEvents.h"

void SBasicImageBox3D::setSelected(bool selected) {
  selected_ = selected;
  onSelectedChanged();
  if (selected) dispatchSelectedEvent();
}

void SBasicImageBox3D::takeTapsOn(DisplayObject& part) {
  began_ = listen(part, Touch::kBegan, [this](MouseEvent& touch) {
    lastX_ = touch.design.x;
    lastStep_ = 0;
    onDown();
  });
  // `exchange` stores the new x and returns the former one: a move from 100 to 108 gives a step of
  // 8.
  moved_ = listen(part, Touch::kMoved,
                  [this](MouseEvent& touch) { lastStep_ = touch.design.x - std::exchange(lastX_, touch.design.x); });
  ended_ = listen(part, Touch::kEnded, [this] {
    onUp();
    // A finger still moving fast at the end flings the carousel.
    if (std::abs(lastStep_) < Tap::kTravel) selected_ ? onClick() : setSelected(true);
  });
}
