/*
 * Draws a plate with a centred text and lets it bob. Plate and text sit in inner_, which the tween
 * moves, so the bubble's own position stays free for its owner, and update() can change the text
 * while it moves.
 */
#include "view/scene/celebrity/BubbleRectPanel3D.h"

#include "gpu/image/CImage3D.h"
#include "gpu/text/CText3D.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/text/RTextField.h"

namespace {

constexpr double kTextMiddle = 80.5;
constexpr double kTextY = 13;
constexpr double kRims = 20;
constexpr Duration kBobTime = 0.5s;
// At half a second each, these last nearly fourteen hours.
constexpr int kBobs = 100000;

}  // namespace

BubbleRectPanel3D::BubbleRectPanel3D(const std::string& text, int type) : CSprite3D(false) {
  inner_ = add<CSprite3D>(false);
  inner_->add<CImage3D>(concat("assets/images/img/topImg_", type, ".png"))->setMouseEnabled(false);
  // A longer text is set smaller to keep to the plate, rims aside.
  text_ = inner_->add<CText3D>(
      "", RTextField::label({}, "", {.color = 0x530E06, .size = 26, .bold = true, .width = 2 * kTextMiddle - kRims}));
  text_->setMouseEnabled(false);
  update(text);
  bob_ = tween(inner_, kBobTime, {.y = -kRise}, {.repeat = kBobs, .yoyo = true});
}

void BubbleRectPanel3D::update(const std::string& text) {
  text_->setHtmlText(text);
  // Centred on the plate's middle by the measured width: a text 101 wide starts at 80.5 - 50.5 =
  // 30.
  text_->setPosition(kTextMiddle - text_->textWidth() / 2, kTextY);
}

void BubbleRectPanel3D::dispose() {
  // The tween moves inner_, so it stops before the children go.
  bob_.cancel();
  CSprite3D::dispose();
  inner_ = nullptr;
  text_ = nullptr;
}
