#include "ui/effects/RUpgradeMC.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertObject.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

constexpr int kLiftAboveMiddle = 150;
constexpr Point kBackgroundPosition{-418, -40};
constexpr double kBannerHeight = 110;
constexpr double kDialogGap = 6;
constexpr int kDigitStyle = 3;
constexpr Rect kLevelSlot{85, -10, 100, 50};
constexpr int kKoreanShift = -255;  // That banner names the level first.
constexpr Duration kEnterTime = 800ms;
constexpr Duration kStandTime = 3s;
constexpr Duration kLeaveTime = 300ms;
constexpr double kRise = 200;

// The banner's middle: its own place, unless a dialog stands there, such as the rewards that brought the level, whose
// numbers it would hide. Then it stands above the dialog, as far as the screen's top allows.
double bannerY() {
  const double placed = GameManager::stageHeight / 2.0 - kLiftAboveMiddle;
  const auto overlaps = [](double y, const Rect& dialog) {
    return dialog.y < y + kBackgroundPosition.y + kBannerHeight && y + kBackgroundPosition.y < dialog.bottom();
  };
  double y = placed;
  for (const auto& child : GameManager::gameBox->children()) {
    if (!dynamic_cast<PAlertObject*>(child.get()) || !child->visible()) continue;
    const Rect dialog = child->boundsIn(GameManager::notMouseBox);
    if (overlaps(y, dialog)) y = dialog.y - kDialogGap - kBackgroundPosition.y - kBannerHeight;
  }
  return std::max(y, -kBackgroundPosition.y);
}

}  // namespace

void RUpgradeMC::showRUpgradeMC(int kind, int level) {
  GameManager::notMouseBox->addAt<RUpgradeMC>({GameManager::stageWidth / 2.0, bannerY()}, kind, level);
}

RUpgradeMC::RUpgradeMC(int kind, int level) {
  const auto banner = add<RSprite>();
  banner->addImage(kBackgroundPosition, kind == kPlayerLevel ? "assets/images/img/img_upgrade_lev_bg.png"
                                                             : "assets/images/img/img_upgrade_hotel_bg.png");
  const auto digits = banner->add<CBmpNumEasy>(level, kDigitStyle);
  const int shift = ConfigManager::areaLan == kAreaKorea ? kKoreanShift : 0;
  digits->setPosition(std::trunc(kLevelSlot.center().x - digits->width() / 2) + shift, kLevelSlot.y);

  banner->setAlpha(0);
  banner->setScale(4, 5);
  tween(banner, kEnterTime, {.scale = 1, .alpha = 1}, {.ease = Ease::BackOut});
  tween(banner, kLeaveTime, {.y = -kRise, .alpha = 0},
        {.delay = kEnterTime + kStandTime, .onComplete = [this] { discard(); }});
}
