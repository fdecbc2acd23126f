/*
 * Drives the tournament's main screen through scripted journeys and then reads its state: the
 * gateway that each service call took, the background shown and the wait of the poll. Both tests
 * fetch the hub after a journey has started the game.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "standin/Standin.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"

namespace {

// The percent sign holds the place of round 2's cd_time. roundList() replaces the first one it
// finds, so the text must have one and use the sign for nothing else.
constexpr char kHeldRound[] =
    R"({"result": 0, "content": {"server_group": 3, "level_group": 2, "server_uid": 30001, "round_info": [)"
    R"({"round": 1, "status": 3, "cd_time": 0}, {"round": 2, "status": 2, "cd_time": %}]}})";

std::string roundList(int cdTime) {
  std::string text = kHeldRound;
  return text.replace(text.find('%'), 1, std::to_string(cdTime));
}

TEST(TournamentHub, OnlyWhereTheTournamentIsGoesHomeAndTheBackgroundFollowsItsScreens) {
  drive::Journey journey;
  journey.run("start\ntap image:fwqWarBtn_\nwait 3s\ntap image:lookMatch_[0]\nwait 2s");
  int calls = 0;
  for (const standin::Exchange& exchange : journey.standin().traffic()) {
    if (!exchange.name.starts_with("ServerPkService.")) continue;
    ++calls;
    EXPECT_EQ(exchange.gateway, exchange.name == "ServerPkService.inLocal" ? "home" : "tournament") << exchange.name;
  }
  EXPECT_EQ(calls, 3);

  FWQwarScene& hub = FWQwarScene::getInstance();
  ASSERT_NE(hub.getscene3D(), nullptr);
  EXPECT_EQ(hub.getscene3D()->shown(), FWQwarScene3D::kFightsBg);
  // Each pass goes back to the fights' background first; otherwise the rounds' one, left by the
  // pass before, would satisfy the check without any change.
  for (const char* other : {"", "assets/images/ui/fwqWar/bg", FWQwarScene3D::kRoundsBg}) {
    hub.changeBgHandler(FWQwarScene3D::kFightsBg);
    hub.changeBgHandler(other);
    EXPECT_EQ(hub.getscene3D()->shown(), FWQwarScene3D::kRoundsBg) << other;
  }
  hub.changeTitle(9);
  EXPECT_EQ(hub.scene(), nullptr);
}

TEST(TournamentHub, APollCutOffAfterItsFirstRepeatStartsTheNextAtFiveSeconds) {
  drive::Journey journey;
  // The answers give a cd_time of 1, then 0 twice. deayTime reads 2 after the first repeat and 5
  // after the next, and going back drops the waiting poll but leaves the 5.
  journey.run("answer ServerPkService.inServer " + roundList(1));
  journey.run("answer ServerPkService.inServer " + roundList(0));
  journey.run("answer ServerPkService.inServer " + roundList(0));
  journey.run("start\ntap image:fwqWarBtn_\nwait 1500ms");
  FWQwarScene& hub = FWQwarScene::getInstance();
  EXPECT_TRUE(hub.pollPending());
  EXPECT_EQ(hub.deayTime, 2);
  journey.run("wait 2s");
  EXPECT_TRUE(hub.pollPending());
  EXPECT_EQ(hub.deayTime, 5);
  hub.onBackHandler();
  EXPECT_FALSE(hub.pollPending());
  EXPECT_EQ(hub.deayTime, 5);
}

}  // namespace
