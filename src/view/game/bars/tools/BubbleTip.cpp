/*
 * Draws a badge of one of two kinds, fixed in the constructor by whether the label or the digits
 * get created. Each update stores its content and then asks to be shown, but setVisible() decides:
 * it weighs the request against the enabled flag and the content, and starts or stops the bobbing
 * to match.
 */
#include "view/game/bars/tools/BubbleTip.h"

#include "core/ColorManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr int kDigitStyle = 2;
constexpr double kDigitScale = 0.8;
constexpr Point kTextAt{45, 15};
constexpr Point kSignAt{70, 5};
constexpr Point kCountAt{75, 10};
constexpr double kBobHeight = 3;
constexpr auto kBobTime = 0.5s;

}  // namespace

BubbleTip::BubbleTip(int type, double x, double y, bool jumpMove) {
  setPosition(x, y);
  if (type != kBareNumber) addImage({}, concat("assets/images/ui/main/tips/bg_", type, ".png"));
  if (type == kText) {
    text_ = addLabel(kTextAt, "", {.color = ColorManager::TXT_COLOR_BLACK});
  } else {
    digits_ = make<CBmpNumEasy>(0, kDigitStyle);
    digits_->setScale(kDigitScale);
    if (type != kBareNumber) addChild(digits_->getMultipleSign(), kSignAt);
    addChild(digits_, type == kBareNumber ? Point() : kCountAt);
  }
  if (jumpMove) bobbing_ = keep(make<PJumpUpDown>(*this, x, y, 0, -kBobHeight, kBobTime));
  setVisible(false);
}

void BubbleTip::updateNum(int num) {
  // A repeated count returns here, so it does not call setVisible() again.
  if (!digits_ || num == number_) return;
  number_ = num;
  digits_->update(num);
  setVisible(true);
}

void BubbleTip::updateText(const std::string& value) {
  if (!text_) return;
  text_->setHtml(value);
  setVisible(true);
}

void BubbleTip::setEnabled(bool enabled) {
  enabled_ = enabled;
  // One of these two calls returns at once, as its field is empty. After enabling, the badge waits
  // for a new value before it shows.
  updateNum(0);
  updateText();
}

void BubbleTip::setVisible(bool visible) {
  const bool shown = visible && enabled_ && (text_ ? !text_->text().empty() : number_ > 0);
  RSprite::setVisible(shown);
  if (bobbing_) shown ? bobbing_->startMove() : bobbing_->stopMove();
}
