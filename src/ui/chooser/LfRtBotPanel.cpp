/*
 * Lays out two rows, the cost above what is left, each with the resource's icon where there is
 * one. Later calls of updateNum change only the digits and move the plus behind the lower number.
 */
#include "ui/chooser/LfRtBotPanel.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

// By resource.
constexpr const char* kIcons[] = {
    "icon_gold_small.png", "icon_silver_small.png",      "icon_social_img.png",   "icon_wuhun_img.png",
    "hammer.png",          "icon_blue_small.png",        "icon_purple_small.png", "icon_orange_small.png",
    "icon_red_small.png",  "icon_yufengjiang_small.png", "icon_shoudan.png",      "icon_xygongxun.png",
    "icon_sp.png",         "icon_green_small.png"};
constexpr double kSecondRow = 50;
constexpr double kPlusGap = 8;  // Between what is left and the plus, which touched or covered its last digit.

}  // namespace

LfRtBotPanel::LfRtBotPanel(int resource, double x, double y) {
  setPosition(x, y);
  addImage({}, "assets/images/img/youhua/cost.png");
  addImage({0, kSecondRow}, "assets/images/img/youhua/leave.png");

  // The resource is a plain int, so kNone and numbers past the table both end up without an icon.
  const bool hasIcon = resource >= 0 && resource < std::ssize(kIcons);
  // From kMerit on, both icons and the lower digits sit 5 higher; the cost's digits stay at 0.
  const double lift = hasIcon && resource >= kMerit ? -5 : 0;
  for (const double row : {0.0, kSecondRow}) {
    if (!hasIcon) break;
    addAt<CImageCache>({75, row + lift}, concat("assets/images/img/", kIcons[resource]))
        ->setScale(resource == kHammers ? 0.8 : 1);
  }
  const double digitsX = hasIcon ? 120 : 80;
  cost_ = addAt<CBmpNumEasy>({digitsX, 0}, 0, 2);
  left_ = addAt<CBmpNumEasy>({digitsX, kSecondRow + lift}, 0, 0);
  if (resource == kGold)
    plus_ = addAt<PSwfLoaderButton>({0, left_->y() - 10}, CommonButtons::add(), [] { RUserAssetsTF::openTopUp(); });
  // Both numbers show 0 already, so this call only gives the plus its x.
  updateNum(0, 0);
}

// With an icon and 250 left, three cells of 22 put the plus at 120 + 66 + 8 = 194.
void LfRtBotPanel::updateNum(double cost, double left) {
  // The digits show a magnitude without a sign, so -3 would read as 3.
  left = std::max(left, 0.0);
  cost_->update(cost);
  left_->update(left);
  // After a full cell for each character shown, known before the digits' pictures have come.
  if (plus_) plus_->setX(left_->x() + left_->width() + kPlusGap);
}
