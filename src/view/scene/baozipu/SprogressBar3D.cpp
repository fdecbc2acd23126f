/*
 * Draws a score by one scale, kLength * score / maxScore, which sets the fill, the label and the
 * chests alike. The step fields are public and redraw nothing by themselves. After changing them,
 * call updateAwardPos to move the chests and then update to redraw the fill and the goal.
 */
#include "view/scene/baozipu/SprogressBar3D.h"

#include <cmath>

#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/scene/baozipu/BaozipuScene3D.h"

namespace baozipu {
namespace {

constexpr double kHeight = 22;
constexpr double kChestY = -20;
constexpr double kLabelY = 22, kTextY = 16;
constexpr double kLabelTextRoom = 95;

}  // namespace

SprogressBar3D::SprogressBar3D() : CSprite3D(false) {
  add<CImage3D>("assets/images/ui/baozipu/bg_bg1.png", kBackdropX, -18);
  clip_ = add<CSprite3D>(false);
  clip_->add<CImage3D>("assets/images/ui/baozipu/bar_bg2.png");
  clip_->setClipRect(Rect{0, 0, 0, kHeight});
  const auto& atlas = BaozipuScene3D::txtureAtals;
  for (int k = 0; k < 3; ++k) {
    chests_[k] = addAt<CImageTextture3D>({0, kChestY}, atlas->texture(concat("box_close_", k + 1)));
  }
  label_ = addAt<CSprite3D>({0, kLabelY}, false);
  const auto frame = label_->add<CImageTextture3D>(atlas->texture("宝箱提示框"));
  // The pivot at the frame's middle lets update centre the label on the fill's end by setting x
  // alone.
  label_->setPivot(frame->width() / 2, 0);
  // The pale glow lifts the red score off the plate's dark.
  text_ = label_->addAt<CText3D>(
      {0, kTextY}, "", RTextField::label({}, "", {.color = 0xFFF1D4, .size = 24, .outline = RFilter::GLOW_PALE}));
  updateAwardPos();
}

void SprogressBar3D::dispose() {
  CSprite3D::dispose();
  clip_ = label_ = nullptr;
  chests_ = {};
  text_ = nullptr;
}

double SprogressBar3D::chestCentre(int step) const {
  const int score = steps().score[step];
  // With the default steps the second chest is centred at -2 + 757 * 280 / 500 = 421.92. A
  // maxScore of 0 would divide by zero, so every chest then goes to the start.
  return maxScore == 0 ? kBackdropX : kBackdropX + kLength * score / maxScore;
}

void SprogressBar3D::updateAwardPos() {
  for (int k = 0; k < 3; ++k) chests_[k]->setX(chestCentre(k) - chests_[k]->width() / 2);
}

void SprogressBar3D::update(int score) {
  text_->setHtmlText(concat("<font color='#E60000'>", score, "</font>/", goal(score, steps())));
  // Centres the text in its room on a whole pixel: a text 60 wide gives 17.5, cut to 17.
  text_->setX(std::trunc((kLabelTextRoom - text_->textWidth()) / 2));
  const double filled = maxScore == 0 ? 0 : kLength * score / maxScore;
  clip_->setClipRect(Rect{0, 0, filled, kHeight});
  label_->setX(filled);
}

}  // namespace baozipu
