/*
 * Steps a number between two limits. A press on an arrow steps once and arms a timer, which after
 * a short wait repeats the step until the pointer is released anywhere on the stage. Both ways go
 * through step(), which clamps, shows the number and tells the handler; setInitData() sets the
 * value without it.
 */
#include "ui/button/SAccelerateSteper.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr uint32_t kAtMaximumText = 60020;
constexpr uint32_t kAtMinimumText = 60021;
constexpr auto kHoldDelay = 200ms;
constexpr auto kRepeatPeriod = 100ms;

}  // namespace

SAccelerateSteper::SAccelerateSteper(int value, int min, int max, ChangeHandler onChange)
    : RSprite(true), onChange(std::move(onChange)) {
  addArrow(0, -1);
  addArrow(190, 1);
  field_ =
      addLabel({60, 13}, "0", {.color = 0xFF6204, .size = 28, .width = 68, .align = TextAlign::Center, .wrap = true});
  field_->setBackground(0xFFFFFF);
  field_->setBorder(0x333333);
  listen(Stage::get(), Stage::kPointerReleased, [this] { hold_.cancel(); });
  setInitData(value, min, max);
}

void SAccelerateSteper::dispose() {
  onChange = nullptr;
  RSprite::dispose();
}

void SAccelerateSteper::setInitData(int value, int min, int max) {
  hold_.cancel();
  min_ = min;
  max_ = max;
  // The upper limit is applied last, so it wins should `min` exceed it.
  value_ = std::min(std::max(value, min), max);
  field_->setText(concat(value_));
}

void SAccelerateSteper::settingNum_a(int acceleration) { acceleration_ = std::max(acceleration, 1); }

void SAccelerateSteper::addArrow(double x, int direction) {
  const auto arrow = addAt<PSwfLoaderButton>({x, 0}, CommonButtons::named("btn_arrow", "_disable", ".png"));
  // One picture serves both sides: the arrow that adds is mirrored.
  arrow->setScaleX(-direction);
  listen(arrow, Mouse::kDown, [this, direction] { press(direction); });
}

void SAccelerateSteper::press(int direction) {
  stepSize_ = 0;
  // Armed first, so that a change handler can end the hold.
  hold_ = after(kHoldDelay, [=, this] { hold_ = every(kRepeatPeriod, [=, this] { step(direction); }); });
  // step() floats the message when it reaches a limit, so this covers a press at a limit already
  // reached. Repeats ignore the result, or a held arrow would float a message every 100 ms.
  if (!step(direction)) floatLimit();
}

bool SAccelerateSteper::step(int direction) {
  // With an acceleration of 2 the steps are 2, 4 and 6, so 10 goes to 12, 16 and 22.
  stepSize_ += acceleration_;
  // Worked out in 64 bits, so that a large step is clamped before it could overflow an int.
  const auto next = static_cast<int>(std::min<int64_t>(std::max<int64_t>(value_ + direction * stepSize_, min_), max_));
  if (next == value_) return false;
  value_ = next;
  field_->setText(concat(value_));
  floatLimit();
  // Called through a copy, because the handler may replace onChange or dispose this object, which
  // clears it.
  if (const ChangeHandler handler = onChange) handler(value_);
  return true;
}

void SAccelerateSteper::floatLimit() const {
  if (value_ != max_ && value_ != min_) return;
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(value_ == max_ ? kAtMaximumText : kAtMinimumText));
}
