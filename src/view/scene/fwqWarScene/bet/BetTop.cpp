/*
 * Lays out the round's title, the player's flower and egg counters and the time left, then keeps
 * them current through the scene's events and a countdown. The countdown writes the time left back
 * into the shared round data and runs the given action once at zero. The scene's infoBet must be
 * there before this is built.
 */
#include "view/scene/fwqWarScene/bet/BetTop.h"

#include <cmath>

#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "ui/alert/PAlertObject.h"
#include "ui/base/PCountdown.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/item/TipsMatter.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

constexpr int kTimeText = 90015;
constexpr int kFlowerItem = 90003033, kEggItem = 90003034;
constexpr double kTitleY = 10, kTimeY = 78, kCounterX = 20, kCounterY = 10, kCounterStep = 50;

}  // namespace

BetTop::BetTop(FwqWarBetScene& scene, Action onTimeUp) : RSprite(true), scene_(scene), onTimeUp_(std::move(onTimeUp)) {
  const auto& sheet = scene.bigImages;
  const Size shown = StageArea::shown();
  const auto title = make<RSprite>();
  title->addPicture({}, sheet, "round/round_" + std::to_string(scene.infoBet->round));
  const auto group =
      title->addPicture({}, sheet, FWQwarScene::getInstance().panrGroupID == 1 ? "round/group_2" : "round/group_1");
  group->setPosition(title->width() + 10, 0);
  // Centred only after the badge has its place, so that the width takes in both pictures.
  title->setPosition(std::floor((shown.width - title->width()) / 2), kTitleY);
  addChild(title);
  // A bet's dialog and the eggs thrown, their ribbons over the round's name and its group's badge; where the dialog
  // has no room below them, the two hide together while it stands.
  PAlertObject::keepTitlesClearOf(*title);

  const auto counter = [&](int row, const char* icon, int item) {
    const auto box = addAt<RSprite>({kCounterX, kCounterY + row * kCounterStep}, true);
    box->addPicture({}, sheet, icon);
    // An item missing from the table leaves its counter without a tip.
    if (const auto matter = getTb<MatterTb>(item)) {
      box->setTipsFun([matter] { return BasicTips::open<TipsMatter>(matter); });
    }
    return box->addLabel({50, 6}, {}, {.color = 0xFFF1D4, .size = 24, .bold = true});
  };
  flowers_ = counter(0, "icon_flower", kFlowerItem);
  eggs_ = counter(1, "icon_egg", kEggItem);
  time_ = addLabel({0, kTimeY}, {},
                   {.color = 0x10FEC4, .size = 24, .bold = true, .width = shown.width, .align = TextAlign::Center});
  update();
  listen(scene, FwqWarBetScene::EVENT_FLOWERS_EGGS, [this] { update(); });
  listen(scene, FwqWarBetScene::EVENT_GUESS, [this] { update(); });
  // Started last, because a tick writes to the time label made above.
  countdown_ = PCountdown::run(
      *this, static_cast<int>(scene.infoBet->cdTime), nullptr, [this] { timeUp(); },
      [this](int secondsLeft) { tick(secondsLeft); });
}

void BetTop::tick(int secondsLeft) {
  // Stored in the shared data, so that a view built later from it starts at the time left and not
  // at the full time.
  scene_.infoBet->cdTime = secondsLeft;
  time_->setHtml(Lan::t(kTimeText, RTools::secToClockStr(std::max(0, secondsLeft))));
  if (secondsLeft <= 0) timeUp();
}

// Both the last tick and the countdown's own end lead here; whichever comes second finds the
// action empty and returns.
void BetTop::timeUp() {
  if (!onTimeUp_) return;
  // Still null if the first tick comes from within run, before its result is assigned.
  if (countdown_) countdown_->stop();
  // The action is emptied before it runs, so a call back into timeUp does nothing, and no member
  // is touched once it has started.
  std::exchange(onTimeUp_, nullptr)();
}

// Shows 0 for both while the player's entry is not there.
void BetTop::update() {
  const auto& me = FWQwarScene::getInstance().infoFwqWarMy;
  flowers_->setText(std::to_string(static_cast<long long>(me ? me->flowers_num : 0)));
  eggs_->setText(std::to_string(static_cast<long long>(me ? me->eggs_num : 0)));
}
