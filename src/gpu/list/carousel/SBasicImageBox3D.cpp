#include "gpu/list/carousel/SBasicImageBox3D.h"

#include "gpu/list/TapSlop.h"

void SBasicImageBox3D::setSelected(bool selected) {
  selected_ = selected;
  if (selected) dispatchSelectedEvent();
}

void SBasicImageBox3D::takeTapsOn(DisplayObject& part) {
  began_ = listen(part, Touch::kBegan, [this](MouseEvent& touch) {
    lastX_ = touch.design.x;
    lastStep_ = 0;
    onDown();
  });
  moved_ = listen(part, Touch::kMoved,
                  [this](MouseEvent& touch) { lastStep_ = touch.design.x - std::exchange(lastX_, touch.design.x); });
  ended_ = listen(part, Touch::kEnded, [this] {
    onUp();
    if (isTapTravel(lastStep_)) selected_ ? onClick() : setSelected(true);
  });
}
