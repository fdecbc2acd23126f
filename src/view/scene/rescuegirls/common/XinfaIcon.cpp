/*
 * Centres a reduced inner-art box in the round place and lets update() choose between that picture
 * and an empty place, which any id of 0 or less means.
 */
#include "view/scene/rescuegirls/common/XinfaIcon.h"

#include "ui/icon/ItemXinfaIDBox.h"

namespace rescuegirls {
namespace {

constexpr double kScale = 0.85;

}  // namespace

XinfaIcon::XinfaIcon(Action onClick, bool isOnlyShow, bool isHeroTiaozheng)
    : RoundIcon(std::move(onClick), isOnlyShow, isHeroTiaozheng) {
  icon_ = make<ItemXinfaIDBox>(0, 0, 0, 1, false);
  icon_->setScale(kScale);
  // The size is multiplied by the scale to find the drawn size: a box 60 wide is drawn 51 wide and
  // starts at (64 - 51) / 2 = 6.5.
  icon_->setPosition((kSide - icon_->width() * kScale) / 2, (kSide - icon_->height() * kScale) / 2);
  icon_->openTips();
  holdPicture(icon_);
  icon_->setVisible(false);
}

void XinfaIcon::update(int xinfaID) {
  icon_->updateID(xinfaID);
  icon_->setVisible(xinfaID > 0);
  applyButtonRule(xinfaID <= 0);
}

}  // namespace rescuegirls
