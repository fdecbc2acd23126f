/*
 * Drives the recruiting screens through scripted journeys and checks what is seen, sent and owned
 * afterwards. Each test starts its own journey first, since the cards, jumps and singletons it
 * then uses directly need a running game.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/Recruit.h"

namespace {

// The name holds an opening bold tag on purpose: it must be seen letter for letter, not read as
// formatting.
TEST(RecruitScreens, TheCardShowsANewDiscipleUnderAPlainName) {
  drive::Journey journey;
  journey.run("start");
  make<Recruit>(*Json::parse(
      R"({"name": "<b>Lan", "colors": 5, "icon_id": "1015", "dizi_buff": [201, 999, 204], "special_buff_id": 107})"));
  journey.run(R"(wait 2s
    see "<b>Lan"
    see "Full Bloom"
    see "Mirror Heart"
    shot recruit-card.png
    tap image:btn_alert_close
    wait 1s
    see-no class:Recruit)");
}

// The state starts with no privileges, so both the icon and the button can only come from the
// openTequan calls: one before the screen opens, one while it is open.
TEST(RecruitScreens, APrivilegeCountsAsSoonAsItIsBought) {
  drive::Journey journey;
  journey.run(R"(state {"hall": {"privileges": 0}})"
              "\nstart");
  NowRecruitScene::getInstance().openTequan(true, NowRecruitScene::kContinuousPrivilege);
  journey.run("open recruit\nwait 3s\nsee class:TequanIcon");
  NowRecruitScene::getInstance().openTequan(true, NowRecruitScene::kContinuousPrivilege);
  journey.run(R"(tap image:main/btn_continue
    wait 1s
    tap image:btn_ok_up
    sent RecruitService.shuajiang [$uid, 3, 1])");
}

// Both purchases are sent before either answer is back. Each answer must lower its own kind, 15
// blue and 30 purple, whichever was tapped last.
TEST(RecruitScreens, TwoPurchasesUnderWayEachLowerTheirOwnSouls) {
  drive::Journey journey;
  journey.run("start\nopen herosoul_exchange\nwait 3s\ntap image:btn_yueli\nwait 1s");
  // Steps wait for each answer, so these taps go straight to the stage.
  for (const Point buyButton : {Point(877, 260), Point(877, 364)}) {
    Stage::get().pointerPressed(buyButton);
    Stage::get().pointerReleased(buyButton);
  }
  journey.run("wait 1s");
  EXPECT_EQ(Soul::owned(Soul::kBlue), 860 - 15);
  EXPECT_EQ(Soul::owned(Soul::kPurple), 640 - 30);
}

TEST(RecruitScreens, AJumpAsksForTheTraitsAndClosingLeadsBack) {
  drive::Journey journey;
  journey.run(R"(state {"user_info": {"level": 30}})"
              "\nstart");
  // The inner record is the way back: closing the traits must end on the disciples' screen, not on
  // the recruiting scene beneath.
  SystemJumpManager::jump(make<InfoSystemJump>("qunying_tejilingwu", Value(), make<InfoSystemJump>("dizi")));
  journey.run(R"(wait 1500ms
    see text:13005
    wait 2s
    tap image:else/btn_close_
    wait 4s
    see-no class:NowRecruitScene
    see class:NowDiziUI)");
}

}  // namespace
