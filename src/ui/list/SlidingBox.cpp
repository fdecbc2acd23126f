#include "ui/list/SlidingBox.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace {

constexpr Duration kHoldTime = 500ms;

}  // namespace

SlidingBox::SlidingBox() {
  on(Mouse::kDown, [this](const MouseEvent& event) {
    pressedAt_ = event.design;
    if (!takesHolds_) return;
    hold_ = every(kHoldTime, [this] {
      if (hasTravelled()) return;
      hold_.cancel();
      emit(kHeld);
      onStartDrag();
    });
  });
  on(Mouse::kUp, [this] { hold_.cancel(); });
  on(Mouse::kRollOut, [this] { hold_.cancel(); });
  on(Mouse::kClick, [this] {
    if (!takesTaps_ || hasTravelled()) return;
    setSelect(true);
    mouseClickFun();
  });
}

void SlidingBox::setSelect(bool select) {
  select_ = select;
  if (select) emit(BOX_SELECT);
  showSelect();
}

bool SlidingBox::hasTravelled() const {
  return std::abs(axis_.of(Stage::get().designPointer() - pressedAt_)) > Tap::kTravel;
}
