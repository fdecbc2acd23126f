#include "view/scene/voyage/drunkery/DrunkeryTimeCountUp.h"

#include "core/rtools/Format.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"

namespace {

// Seconds that the count runs for before it stands: a hundred days, far past any age the tavern keeps.
constexpr int kLongest = 100 * 86400;

}  // namespace

DrunkeryTimeCountUp::DrunkeryTimeCountUp(int seconds) {
  text_ = addLabel({}, {}, {.color = 0x530E06, .size = 28, .bold = true, .width = kWidth, .align = TextAlign::Center});
  updateSec(seconds);
}

void DrunkeryTimeCountUp::updateSec(int seconds) {
  if (clock_) clock_->dispose();
  // The countdown reads the clock, so a late tick does not make the age lag behind.
  clock_ = PCountdown::run(*this, kLongest, nullptr, {}, [this, seconds](int left) {
    if (text_) text_->setHtml(RTools::secToClockStr(seconds + kLongest - left));
  });
}

void DrunkeryTimeCountUp::dispose() {
  if (clock_) clock_->dispose();
  clock_.reset();
  RSprite::dispose();
  text_.reset();
}
