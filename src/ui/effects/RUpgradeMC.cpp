#include "ui/effects/RUpgradeMC.h"

#include <cmath>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

constexpr int kLiftAboveMiddle = 150;
constexpr Point kBackgroundPosition{-418, -40};
constexpr int kDigitStyle = 3;
constexpr Rect kLevelSlot{85, -10, 100, 50};
constexpr int kKoreanShift = -255;  // That banner names the level first.
constexpr Duration kEnterTime = 800ms;
constexpr Duration kStandTime = 3s;
constexpr Duration kLeaveTime = 300ms;
constexpr double kRise = 200;

}  // namespace

void RUpgradeMC::showRUpgradeMC(int kind, int level) {
  GameManager::notMouseBox->addAt<RUpgradeMC>(
      {GameManager::stageWidth / 2.0, GameManager::stageHeight / 2.0 - kLiftAboveMiddle}, kind, level);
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
