/*
 * Sets a hill's button with a column of stars over it; without a button neither is added, and
 * setStar and setBtnEnabled do nothing. dispose puts a new placeholder record in place of the
 * hill's data, so data is not null afterwards.
 */
#include "view/scene/animalvalley/AnimalBtnHole.h"

#include <cmath>

#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kStar[] = "assets/images/img/star1.png";
constexpr double kStarScale = 0.6, kStarPitch = 25;

}  // namespace

AnimalBtnHole::AnimalBtnHole(int index, Ref<PBmpButton> button, double x, double y)
    : RSprite(true), id_(index), button_(std::move(button)) {
  setPosition(std::floor(x), std::floor(y));
  if (!button_) return;
  addChild(button_);
  stars_ = add<RSprite>();
}

void AnimalBtnHole::dispose() {
  RSprite::dispose();
  button_ = nullptr;
  stars_ = nullptr;
  data = make<AnimalBtnData>();
}

void AnimalBtnHole::setStar(int count, double x, double y) {
  if (count < 1 || !stars_ || stars_->numChildren() > 0) return;
  stars_->setPosition(x, y);
  // The stars run downwards 25 apart: a count of 3 puts them at 0, 25 and 50.
  for (int k = 0; k < count; ++k) stars_->addImage({0, kStarPitch * k}, kStar)->setScale(kStarScale);
}

void AnimalBtnHole::setBtnEnabled(bool enabled) {
  if (!button_) return;
  button_->setEnabled(enabled);
  if (enabled) {
    stars_->setFilters({});
  } else {
    stars_->setFilter(RFilter::COLOR_MATRIX_BW);
  }
}
