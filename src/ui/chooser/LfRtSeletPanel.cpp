#include "ui/chooser/LfRtSeletPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr Point kHint{10, 30};
constexpr Duration kRepeatDelay = 200ms;
constexpr Duration kRepeatPeriod = 100ms;
constexpr uint32_t kTextAtHighest = 60020;
constexpr uint32_t kTextAtLowest = 60021;

}  // namespace

LfRtSeletPanel::LfRtSeletPanel(double current, double highest, std::function<void(double)> onChange)
    : onChange(std::move(onChange)) {
  addImage({}, "assets/images/img/youhua/wen.png");
  hint_ = addImage(kHint, "");
  for (const int direction : {-1, 1}) {
    const auto arrow = addAt<PSwfLoaderButton>({direction < 0 ? 197 : 417, 20}, CommonButtons::leftArrow());
    arrow->setScaleX(-direction);
    listen(arrow, Mouse::kDown, [=, this] { press(direction); });
  }
  addAt<PSwfLoaderButton>({462, 25}, StatePaths::numbered("assets/images/button/btn_max_", ".png"), [this] {
    if (!changeTo(highest_)) tellLimit();
  });
  text_ = addLabel({257, 33}, "", {.color = 0xFF6204, .size = 28, .width = 98, .align = TextAlign::Center});
  setInitData(current, std::floor(highest));
}

void LfRtSeletPanel::setInitData(double current, double highest, bool isCurrMin) {
  repeat_.cancel();
  highest_ = highest;
  if (isCurrMin) lowest_ = current;
  value_ = std::min(current, highest);
  text_->setText(concat(value_));
}

void LfRtSeletPanel::setImgTips(Ref<BitmapData> pixels, double offsetX) {
  hint_->updateBitmapData(std::move(pixels));
  hint_->setX(kHint.x + offsetX);
}

void LfRtSeletPanel::updateImgTipsURL(std::string url, double offsetX) {
  hint_->update(std::move(url));
  hint_->setX(kHint.x + offsetX);
}

void LfRtSeletPanel::press(int direction) {
  press_.begin(*this, {}, [this] { repeat_.cancel(); });
  repeat_ = after(kRepeatDelay, [=, this] {
    repeat_ = every(kRepeatPeriod, [=, this] {
      if (step(direction)) tellLimit();
    });
  });
  stepSize_ = 0;
  step(direction);
  tellLimit();
}

bool LfRtSeletPanel::step(int direction) {
  stepSize_ += growth_;
  return changeTo(direction < 0 ? std::max(value_ - stepSize_, lowest_) : std::min(value_ + stepSize_, highest_));
}

bool LfRtSeletPanel::changeTo(double value) {
  if (std::exchange(value_, value) == value) return false;
  text_->setText(concat(value));
  if (onChange) onChange(value);
  return true;
}

void LfRtSeletPanel::tellLimit() const {
  if (value_ != highest_ && value_ != lowest_) return;
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(value_ == highest_ ? kTextAtHighest : kTextAtLowest));
}
