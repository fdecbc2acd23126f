/*
 * Plays whole battles in the real scene, driven by text steps against a simulated screen. Most
 * tests build a report, let play open it and wait for the first bout's banner, then count their
 * waits from that moment. The checks look for pictures on the screen or ask the scene for its
 * award, its state and the fighters' poses. Waiting times are therefore part of the rules tested:
 * a change to the length of a battle step can move a picture out of its window.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "server/PHPServer_PK_Server.h"
#include "support/BattleReports.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/fighter/Player.h"
#include "view/scene/battle/stage/Battle.h"

using namespace reports;
using Motion = Player::Motion;

class BattleScene : public testing::Test {
 protected:
  BattleScene() { run("start"); }
  void run(const std::string& steps) { journey.run(steps); }

  // Goes on to the moment at which the first bout's banner appears.
  void play(const Value& report, Value data = Value::object()) {
    // The report travels inside the opening data under pkData, so nothing has to be fetched.
    run("open pk " + Json::stringify(data.set("pkData", report)));
    while (!shows("dijichang_1")) ASSERT_LT(tick(), 20000);
  }

  // Only these ticks count towards the limit in play, not the waits in a test's own steps. The sum
  // is never reset, so all the play calls of one test share the 20000 ms.
  int tick() {
    run("wait 50ms");
    return elapsed += 50;
  }

  // A failed "see" step throws. Catching that here turns it into an answer, so that play can poll
  // and a test can expect either outcome.
  bool shows(const std::string& image) {
    try {
      run("see image:" + image);
      return true;
    } catch (const drive::StepFailure&) {
      return false;
    }
  }

  static NowPKBattleScene& scene() { return NowPKBattleScene::getInstance(); }
  static std::pair<Motion, Motion> poses() {
    return {scene().battle().fighter(0)->motion(), scene().battle().fighter(1)->motion()};
  }

  drive::Journey journey;
  int elapsed = 0;
};

TEST_F(BattleScene, HeldActionsWaitAndOldReportsNameTheStun) {
  const std::string held = bout(group(0, action(-1, "[{value: 7, type: 1}, null]")) + "," + group(1, action(-2)),
                                "id: 1", "id: 1, first_attack: 1");
  for (const int version : {1, 2}) {
    play(report(held, concat("version: ", version)));
    // The held action carries a hurt of 7, yet no number may appear. The waits then add up to 3.8
    // s without the knock-out picture and 4.1 s with it.
    run("wait 1400ms\nsee-no image:battle_hurt_num");
    EXPECT_EQ(shows("xuanyun"), version == 1);
    run("wait 2400ms\nsee-no image:battle_bmp_ko\nwait 300ms\nsee image:battle_bmp_ko");
    EXPECT_EQ(poses(), std::pair(Motion::Victory, Motion::Idle));  // Both stand, and the right one opened.
  }
}

TEST_F(BattleScene, MarkedGroupsAreNoConsecutiveAttack) {
  const std::string wait = action(-2);
  play(report(bout("[" + group(0, wait) + "," + group(1, wait, 1) + "," + group(0, wait) + "]")));
  // Both looks are needed: at 3.4 s the picture must be absent, and at 5.4 s present. The first
  // alone would also pass if the picture never came at all.
  run("wait 3400ms\nsee-no image:lianxugongji\nwait 2s\nsee image:lianxugongji");
}

TEST_F(BattleScene, AJumpLeavesNoStepOfTheOldBoutBehind) {
  play(report(bout(group(0, action(-3, "[null, {value: 8, type: 1}]"))) + "," + bout() + "," + bout()));
  // The jump comes 550 ms into the first bout, with its blow still under way. A step left over
  // from it would show its hurt number over the second bout, which has no actions of its own.
  run("wait 550ms\ntap image:下一轮\nwait 700ms\nsee image:dijichang_2\nsee-no image:battle_bmp_ko\nwait 200ms\nsee-no "
      "image:battle_hurt_num");
  // The second bout's knock-out is showing; the third must begin once, and take its full time.
  run("wait 1300ms\nsee image:battle_bmp_ko\ntap image:下一轮\nwait 1500ms\nsee image:btn_end\nwait 2s\nsee-no "
      "image:btn_end");
}

TEST_F(BattleScene, TheEndButtonIsHeldBackInATeamInstance) {
  // Twelve actions make the bout outlast the 15 s waited below, so isOver can be false only if the
  // tap on the disabled button ended nothing.
  play(report(bout(group(0, join(std::vector(12, action(-2)), ",")))), Value::object({{"type", "team_instance"}}));
  run("wait 10s\ntap image:btn_end_disabled\nwait 5s");
  EXPECT_FALSE(scene().isOver());
  run("tap image:btn_end_up\nwait 3s\nsee-no image:battle_bmp_ko");
  EXPECT_EQ(poses(), std::pair(Motion::Victory, Motion::Die));
}

TEST_F(BattleScene, HandsTheAwardOverOnceAnOpening) {
  const Value own = RTools::josn("[{id: 31, type: 'user', num: 5}]");
  // The award sits in award3 under the player's id, beside an empty award2.
  Value awarded = report(bout()).set("award2", Value::list()).set("award3", Value::object({{"10001", own}}));
  play(awarded, Value::object({{"showAddAward", "not_showAddAward"}}));
  EXPECT_TRUE(scene().award.isNull());
  play(awarded);
  // Taking the award out leaves the field empty, so the next check can tell whether the same
  // report, arriving again, fills it a second time.
  EXPECT_EQ(std::exchange(scene().award, {}), own);
  EXPECT_FALSE(scene().addUserData());
  scene().callBack("BattleReportService.getReport", awarded);
  EXPECT_TRUE(scene().award.isNull());

  // An award2 with content goes to awardHotel instead, and award stays empty although award3 is
  // still there.
  play(awarded.set("award2", Value::object({{"levelup", 1}})));
  EXPECT_TRUE(scene().award.isNull());
  EXPECT_EQ(scene().awardHotel["levelup"].toInt(), 1);
}

TEST_F(BattleScene, PlaysOnTheEscortRoadAndWithoutABackground) {
  play(report(bout(), "background_id: 12000014, other: {biaoche_color: 3}"));
  // The cart's colour, 3, is the last part of the picture's path.
  run("see image:bg/item/12000014/3\nallow asset");
  play(report(bout(), "background_id: 5"));
}

TEST_F(BattleScene, FetchesATournamentReportFromItsOwnGateway) {
  const std::string open = R"(open pk {"pkID": 5, "type": "Finals", "phptype": 2})";
  // The gateway must be set before the battle opens, since opening sends the request for report 5.
  PHPServer_PK_Server::getInstance().init(
      concat("http://", UserDataManager::getInstance().serverpk_url, "/amf/gateway.php"));
  run(open + "\nwait-for image:dijichang_1\nsent ServerPkService.getReport [5]");
  // True for this fetched report, but false for the one handed in by the award test.
  EXPECT_TRUE(scene().addUserData());
}

TEST_F(BattleScene, AReportWithoutBoutsTakesTheCoverDown) {
  // Opened without play, which would wait in vain for the banner of a first bout.
  run("open pk " + Json::stringify(Value::object({{"pkData", report("")}})));
  run("wait 2s\nsee-no class:LoadingManager\nsee-no image:btn_end");
}

// The result names a fighter's own power apart from his side's total, which the top bar shows: two figures both called
// "Power" stood one above the other.
TEST_F(BattleScene, TheResultNamesAFightersOwnPowerApartFromHisSides) {
  run("open pk {\"pkID\": 7100, \"type\": \"arena\"}\nwait 3s\ntap image:btn_end_up\nwait 3s");
  const auto side = drive::find("image:总战力");
  const auto own = drive::find("image:弟子战力");
  ASSERT_FALSE(side.empty());
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(side[0].told(), "Power");
  EXPECT_EQ(own[0].told(), "Own power");
}
