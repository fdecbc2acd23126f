#include "ui/list/SlidingBox.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace {

constexpr Duration kHoldTime = 500ms;

}  // namespace

SlidingBox::SlidingBox() { listenAsTaken(); }

void SlidingBox::setMouseClick(bool enabled) {
  takesTaps_ = enabled;
  listenAsTaken();
}

void SlidingBox::setOpenDrag(bool enabled) {
  takesHolds_ = enabled;
  listenAsTaken();
}

// A box that takes neither taps nor holds listens for nothing, so that it poses as no control: its press goes on to
// the list, and any control within it still takes its own taps.
void SlidingBox::listenAsTaken() {
  const bool takes = takesTaps_ || takesHolds_;
  if (takes == listening_.active()) return;
  if (!takes) {
    for (Handle* handle : {&listening_, &ups_, &rollOuts_, &clicks_}) handle->cancel();
    hold_.cancel();
    return;
  }
  listening_ = on(Mouse::kDown, [this](const MouseEvent& event) {
    pressedAt_ = event.design;
    if (!takesHolds_) return;
    hold_ = every(kHoldTime, [this] {
      if (hasTravelled()) return;
      hold_.cancel();
      emit(kHeld);
      onStartDrag();
    });
  });
  ups_ = on(Mouse::kUp, [this] { hold_.cancel(); });
  rollOuts_ = on(Mouse::kRollOut, [this] { hold_.cancel(); });
  clicks_ = on(Mouse::kClick, [this] {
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

bool SlidingBox::hasTravelled() const { return !Tap::within(axis_.of(Stage::get().designPointer() - pressedAt_)); }
