/*
 * Lets the scene frame ask for, show or drop the award that the battle scene holds.
 */
#include "app/Wiring.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "view/game/FramePorts.h"
#include "view/scene/battle/NowPKBattleScene.h"

namespace {

const Wiring kBattle([] {
  FramePorts::hasBattleAward.wire([] { return !NowPKBattleScene::getInstance().award.isNull(); });
  // Takes the award out of the scene before showing it, so that one award is not shown twice.
  FramePorts::showBattleAward.wire([] { CAwardShow::show(std::exchange(NowPKBattleScene::getInstance().award, {})); });
  FramePorts::forgetBattleAward.wire([] {
    NowPKBattleScene& battle = NowPKBattleScene::getInstance();
    battle.award = {};
    battle.awardHotel = {};
    AwardDropPanel::forgetOwed();
  });
});

}  // namespace
