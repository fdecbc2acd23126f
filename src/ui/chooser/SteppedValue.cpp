/*
 * Turns presses on two arrows into steps between the limits. A press steps at once and starts a
 * timer that goes on stepping. Both ways, and the jump to the highest value, end in changeTo,
 * which calls the owner only if the number really changed.
 */
#include "ui/chooser/SteppedValue.h"

#include <algorithm>
#include <utility>

#include "core/Lan.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr Duration kRepeatDelay = 200ms;
constexpr Duration kRepeatPeriod = 100ms;
constexpr uint32_t kTextAtHighest = 60020;
constexpr uint32_t kTextAtLowest = 60021;

}  // namespace

void SteppedValue::addArrows(double leftX, double rightX, double y) {
  for (const int direction : {-1, 1}) {
    const auto arrow = owner_.addAt<PSwfLoaderButton>({direction < 0 ? leftX : rightX, y}, CommonButtons::leftArrow());
    // Both arrows use the left picture; a scale of -1 mirrors the right one.
    arrow->setScaleX(-direction);
    owner_.listen(arrow, Mouse::kDown, [=, this] { press(direction); });
  }
}

void SteppedValue::reset(double value, double lowest, double highest) {
  repeat_.cancel();
  lowest_ = lowest;
  highest_ = highest;
  value_ = std::min(value, highest);
}

void SteppedValue::jumpToHighest() {
  if (!changeTo(highest_)) tellLimit();
}

void SteppedValue::press(int direction) {
  press_.begin(owner_, {}, [this] { repeat_.cancel(); });
  repeat_ = owner_.after(kRepeatDelay, [=, this] {
    // Takes the place of the delay in the same handle, so one cancel ends the hold in either
    // phase.
    repeat_ = owner_.every(kRepeatPeriod, [=, this] {
      // A hold that rests at a limit changes nothing more, so the message is not repeated.
      if (step(direction)) tellLimit();
    });
  });
  // Each press starts small again: with a growth of 1, a hold to the right from 10 gives 11, 13,
  // 16.
  stepSize_ = 0;
  step(direction);
  tellLimit();
}

bool SteppedValue::step(int direction) {
  stepSize_ += growth_;
  return changeTo(direction < 0 ? std::max(value_ - stepSize_, lowest_) : std::min(value_ + stepSize_, highest_));
}

bool SteppedValue::changeTo(double value) {
  if (std::exchange(value_, value) == value) return false;
  changed_();
  return true;
}

void SteppedValue::tellLimit() const {
  if (value_ != highest_ && value_ != lowest_) return;
  // Where both limits are equal, the text for the highest is shown.
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(value_ == highest_ ? kTextAtHighest : kTextAtLowest));
}
