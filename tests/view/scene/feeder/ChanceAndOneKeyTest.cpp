#include <gtest/gtest.h>

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "standin/Standin.h"
#include "support/SampleWorldTest.h"
#include "view/scene/feeder/FeederScene.h"
#include "view/scene/feeder/MoveBoxDataManager.h"
#include "view/scene/feeder/RandomTxt.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"

namespace {

using feeder::RandomTxt;

Value json(const char* text) { return *Json::parse(text); }

using ChanceText = SampleWorldTest;

// The sign of a change picks the sentence and the number is shown without it: attack -0.1 gives
// text 3021 with "10", hp 0.0525 gives 3020 with "5.25". For type 6 a zero shares the sentence of
// the negative steps. An empty award list and an unknown type both end at text 3025.
TEST_F(ChanceText, NamesTheChangeOfEachKindOfPouch) {
  struct Case {
    const char* event;
    std::string html;
  };
  for (const Case& each : std::vector<Case>{{R"({"type": 5, "num": -0.1, "param": {"attr": "attack", "change": -0.1}})",
                                             Lan::t(3021, Lan::t(3015), "10")},
                                            {R"({"type": 5, "num": 0.0525, "param": {"attr": "hp", "change": 0.0525}})",
                                             Lan::t(3020, Lan::t(3014), "5.25")},
                                            {R"({"type": 6, "param": 0})", Lan::t(3023, "0")},
                                            {R"({"type": 6, "param": -3})", Lan::t(3023, "3")},
                                            {R"({"type": 6, "param": 2})", Lan::t(3022, "2")},
                                            {R"({"type": 10})", Lan::t(3024)},
                                            {R"({"type": 4, "param": []})", Lan::t(3025)},
                                            {R"({"type": 31, "param": 5})", Lan::t(3025)}}) {
    EXPECT_EQ(RandomTxt::outcomeOf(json(each.event)).html, each.html) << each.event;
  }
}

// Working out the outcome and crediting it are separate steps: outcomeOf returns the text and the
// balance concerned, and making the RandomTxt adds the amount.
TEST_F(ChanceText, CreditsAPouchOfSilverOnceWhenItsResultIsShown) {
  const Value event = json(R"({"type": 4, "param": [{"type": "user", "id": 1, "num": 500}]})");
  const auto outcome = RandomTxt::outcomeOf(event);
  EXPECT_EQ(outcome.html, Lan::t(3009, 500));
  EXPECT_EQ(outcome.balance, UserDataManager::TYPE_SILVER);
  UserDataManager& player = UserDataManager::getInstance();
  // Read after outcomeOf has run, so the 500 found below can come only from making the RandomTxt.
  const double silver = player.getSingle(UserDataManager::TYPE_SILVER);
  make<RandomTxt>(event);
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_SILVER), silver + 500);
  // An item is named in its colour and not credited here.
  EXPECT_TRUE(RandomTxt::outcomeOf(json(R"({"type": 4, "param": [{"type": "matter", "id": 39001, "num": 1}]})"))
                  .balance.empty());
}

// The first number is 100 throughout; only the second moves with the rating, and it is 0 for a
// rating outside 1 to 3.
TEST(OneKeyRating, GivesTheAwardAndDropRatesOfEachRating) {
  EXPECT_EQ(OneKeyBranchUI::ratesOf(1), std::make_pair(100, 80));
  EXPECT_EQ(OneKeyBranchUI::ratesOf(2), std::make_pair(100, 90));
  EXPECT_EQ(OneKeyBranchUI::ratesOf(3), std::make_pair(100, 100));
  EXPECT_EQ(OneKeyBranchUI::ratesOf(0), std::make_pair(100, 0));
}

class OneKeyScreen : public testing::Test {
 protected:
  // Walks from the start of the game to the one-key panel and starts a run there, so a test begins
  // with time left to buy off.
  OneKeyScreen() {
    journey.run(
        "start\ntap image:btn_feeder_\nwait 3s\ntap image:ui/feeder/intro/btn_normal1\nwait 2s\ntap image:1/onekey1\n"
        "wait 3s\ntap image:开始一键挑战1\nwait 2s");
  }

  drive::Journey journey;
};

TEST_F(OneKeyScreen, AFinishAnsweredAfterThePanelClosedStillTakesTheGoldAndMarksTheAwards) {
  UserDataManager& player = UserDataManager::getInstance();
  const double gold = player.getSingle(UserDataManager::TYPE_GOLD);
  // Closes the panel as the request passes, then returns nullopt, which injects no fault, so the
  // request is still answered. The answer therefore finds no panel on screen.
  journey.standin().intercept([](const std::string& name, Value&) -> std::optional<standin::Fault> {
    if (name == OneKeyBranchUI::SERVICE_CANCEL_CD) Screens::closePanel();
    return std::nullopt;
  });
  journey.run("tap image:直接完成1\nwait 2s\ntap image:btn_ok_up\nwait 2s\nsee-no class:OneKeyBranchUI");
  // Two minutes left, at ten gold a minute.
  EXPECT_EQ(player.getSingle(UserDataManager::TYPE_GOLD), gold - 20);
  EXPECT_EQ(player.infoTips.one_key_zhixian, 1);
  // The remaining time lives in the shared data, so it must be zero there even though the panel
  // that asked has gone.
  EXPECT_EQ(feeder::MoveBoxDataManager::getInstance().moveBoxData().autoLeftTime, 0);
}

}  // namespace

namespace {

// The buyer must be found again by zid and not by position. The request names quest 3, which stood
// third; after the refresh quest 1 stands there and quest 3 is first.
TEST(QuestBoardScreen, ATryBoughtWhileTheListChangedGoesToTheQuestThatWasBoughtFor) {
  drive::Journey journey;
  journey.run("start\ntap image:btn_feeder_\nwait 3s\ntap image:ui/feeder/intro/btn_normal1\nwait 2s");
  // The third quest is selected; while its try is bought, a refresh puts the first quest in its place.
  journey.standin().intercept([](const std::string& name, Value&) -> std::optional<standin::Fault> {
    if (name != FeederScene::SERVICE_BUY) return std::nullopt;
    // Quests 3 and 1 both come with changelle_num 3, so a try credited by the old position would
    // show up as 4 on quest 1.
    feeder::MoveBoxDataManager::getInstance().update(*Json::parse(R"({"list": [
      {"zid": 3, "open": 1, "icon": "q3", "zhixian_star": 3, "changelle_num": 3, "gold_cost": 30},
      {"zid": 2, "open": 1, "icon": "q2", "zhixian_star": 1, "changelle_num": 2, "gold_cost": 20},
      {"zid": 1, "open": 1, "icon": "q1", "zhixian_star": 3, "changelle_num": 3, "gold_cost": 20}]})"));
    return std::nullopt;
  });
  journey.run(
      "tap image:else/btn_add_up\nwait 1s\ntap image:btn_ok_up\nwait 1s\nsent GoldService.buyZhixianCount [$uid, 3]");
  const auto& quests = *feeder::MoveBoxDataManager::getInstance().moveBoxData().normalList;
  // Quest 3 goes from 3 tries to 4 and its price from 30 to 35, both counted from the refreshed
  // list and not from the one shown at the tap.
  EXPECT_EQ(quests[0]->zid, 3);
  EXPECT_EQ(quests[0]->changelle_num, 4);
  EXPECT_EQ(quests[0]->gold_cost, 35);
  // The quest now in the old position keeps its 3 tries.
  EXPECT_EQ(quests[2]->changelle_num, 3);
}

}  // namespace
