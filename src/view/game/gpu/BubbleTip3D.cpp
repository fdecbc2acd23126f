/*
 * Builds a badge from the parts its type calls for, then shows, hides and bobs it by its content.
 * The count and text setters store what they get and end in refresh, which alone decides on
 * visibility and the bob. keepWholeOnScreen works apart from these and touches only x, which
 * leaves y to the bob.
 */
#include "view/game/gpu/BubbleTip3D.h"

#include "core/ColorManager.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3DCache.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Point kTextBackground{-50, -62};
constexpr Point kLabel{-5, -47};
constexpr uint32_t kLabelColor = ColorManager::TXT_COLOR_BLACK;
constexpr Point kCountBackground{-30, -66};
constexpr Point kSign{35, -43};
constexpr Point kDigits{45, -56};
constexpr int kDigitStyle = 2;
constexpr double kDigitScale = 0.8;
constexpr double kBobDepth = 8;
constexpr auto kBobTime = 0.5s;

}  // namespace

BubbleTip3D::BubbleTip3D(int type, Point anchor, bool bob)
    : CSprite3D(false), type_(type), anchor_(anchor), bobs_(bob) {
  if (type != kBareNumber) {
    addAt<CImage3DCache>(type == kText ? kTextBackground : kCountBackground,
                         concat("assets/images/ui/main/tips/bg_", type, ".png"));
  }
  if (type == kText) {
    label_ = addAt<CText3DCache>(kLabel, "", kLabelColor);
  } else if (type != kMark) {
    digits_ = addAt<CBmpNumEasy3D>(type == kBareNumber ? Point() : kDigits, 0, kDigitStyle);
    digits_->setScale(kDigitScale);
    if (type != kBareNumber) addChild(digits_->getMultipleSign(), kSign);
  }
  // With no content yet, this hides the badge and puts it at its anchor.
  refresh();
}

void BubbleTip3D::updateNum(int num) {
  if (type_ == kText) return;
  num_ = num;
  if (digits_) digits_->update(num);
  refresh();
}

void BubbleTip3D::updateText(const std::string& html) {
  if (!label_) return;
  label_->setHtmlText(html);
  refresh();
}

void BubbleTip3D::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // One of these two calls returns at once, by the kind of badge, and the other empties it. A
  // badge that is enabled again therefore stays hidden until its next count or text.
  updateNum(0);
  updateText("");
}

void BubbleTip3D::keepWholeOnScreen() {
  // Starts from the home place, so that the box is measured without the shift of an earlier call.
  setX(anchor_.x);
  if (!parent()) return;
  const Rect box = globalMatrix().map(localBounds());
  const double width = Stage::get().stageWidth();
  double shift = 0;
  // On a screen 800 wide, a box from -20 to 60 shifts by 20 and one from 760 to 830 by -30.
  if (box.x < 0 && box.right() > 0) {
    shift = -box.x;
  } else if (box.right() > width && box.x < width) {
    shift = width - box.right();
  }
  if (shift == 0) return;
  // The shift is in screen pixels but x is in the parent's units. Mapping two points and
  // subtracting leaves the parent's scale and drops its origin: under a scale of 2, 20 pixels
  // become 10.
  const Point from = parent()->globalToLocal({box.x, box.y});
  const Point to = parent()->globalToLocal({box.x + shift, box.y});
  setX(anchor_.x + to.x - from.x);
}

void BubbleTip3D::refresh() {
  setVisible(enabled_ && (label_ ? !label_->htmlText().empty() : num_ > 0));
  if (!visible()) {
    bobbing_.cancel();
    // A cancelled bob stops anywhere along its way, and the next one must set out from the anchor.
    setPosition(anchor_);
  } else if (bobs_ && !bobbing_.active()) {
    bobbing_ = tween(this, kBobTime, {.y = anchor_.y + kBobDepth},
                     {.ease = Ease::QuadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
  }
}
