/*
 * Checks how the sword trial reads its match records and where it puts seats and matches, through
 * static functions that need no scene. Records come as JSON in which a side of -1 is empty and a
 * fight's result of 1 is a win for the left. The same battle list feeds the winner, the count of
 * left wins and the score, so these must agree on that meaning.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/huashanlj/BattleItem.h"
#include "view/scene/huashanlj/BattleShow.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/PlayerList.h"
#include "view/scene/huashanlj/TypeSelect.h"

namespace {

using namespace huashanlj;

TEST(SwordTrial, AnEmptySideLosesElseTwoWonFightsOfThreeDecide) {
  struct Case {
    const char* match;
    bool leftWins;
    int leftFights;
  };
  for (const Case& c : {
           // The empty right side is looked at before the fights, so the left wins with none
           // fought. With both sides empty the left loses.
           Case{R"({"left": 7, "right": -1, "battle": []})", true, 0},
           Case{R"({"left": -1, "right": -1})", false, 0},
           Case{R"({"left": -1, "right": 9, "battle": [{"result": 1}, {"result": 1}]})", false, 2},
           Case{R"({"left": 7, "right": 9, "battle": [{"result": 1}, {"result": 0}, {"result": 1}]})", true, 2},
           Case{R"({"left": 7, "right": 9, "battle": [{"result": 0}, {"result": 0}, {"result": 1}]})", false, 1},
           Case{R"({"left": 7, "right": 9})", false, 0},
       }) {
    const Value match = *Json::parse(c.match);
    EXPECT_EQ(HuaShanLJScene::winBattle(match), c.leftWins) << c.match;
    EXPECT_EQ(HuaShanLJScene::winBattleLeftNum(match), c.leftFights) << c.match;
  }
}

TEST(SwordTrial, TheScoreCountsTheLeftWinsAgainstThreeAndGradesHaveSixPictures) {
  // The right's figure is three less the left's wins, not a count of its own: two fights recorded
  // give 2 to 1.
  EXPECT_EQ(BattleShow::score(*Json::parse(R"({"battle": [{"result": 1}, {"result": 1}]})")), std::pair(2, 1));
  EXPECT_EQ(BattleShow::score(*Json::parse(R"({"battle": [{"result": 0}, {"result": 0}, {"result": 1}]})")),
            std::pair(1, 2));
  EXPECT_EQ(BattleShow::gradePicture(1), "大胜");
  EXPECT_EQ(BattleShow::gradePicture(-3), "惜败");
  // Grades run from 1 to 3 for a win and -1 to -3 for a loss; outside them the name is empty.
  EXPECT_EQ(BattleShow::gradePicture(0), "");
  EXPECT_EQ(BattleShow::gradePicture(4), "");
}

TEST(SwordTrial, ARecordNeedsTimeAndBattleAndANullBattleIsNoStageFought) {
  // The keys must be present, whatever they hold: an empty time and a null battle still pass.
  EXPECT_TRUE(HuaShanLJScene::isComplete(*Json::parse(R"({"time": [], "battle": null})")));
  EXPECT_FALSE(HuaShanLJScene::isComplete(*Json::parse(R"({"time": [1]})")));
  EXPECT_FALSE(HuaShanLJScene::isComplete(Value()));
  EXPECT_EQ(HuaShanLJScene::stagesFought(*Json::parse(R"({"battle": null})")), 0);
  // Stages are counted by the list's length, even when their own lists are empty.
  EXPECT_EQ(HuaShanLJScene::stagesFought(*Json::parse(R"({"battle": [[], [], []]})")), 3);
}

TEST(SwordTrial, GroupsFourToSixShowTheirAwardColumn) {
  // The column is the group less 4, and -1 means that there is none.
  EXPECT_EQ(TypeSelect::awardColumn(3), -1);
  EXPECT_EQ(TypeSelect::awardColumn(4), 0);
  EXPECT_EQ(TypeSelect::awardColumn(6), 2);
  EXPECT_STREQ(TypeSelect::titleOf(3), "组别白金组");
  EXPECT_STREQ(TypeSelect::titleOf(4), "组别黄金组");
  // An unknown group gives a null pointer, so callers must check before using it as text.
  EXPECT_EQ(TypeSelect::titleOf(7), nullptr);
}

TEST(SwordTrial, SeatsAndMatchesStandAtTheirPlacesOnBothHalves) {
  constexpr double kWidth = 1024, kPlate = 170;
  EXPECT_EQ(PlayerList::seatPlace(0, kWidth, kPlate), Point(0, 17));
  // Seats stand in pairs 136 apart with 63 between partners: seat 3 is the second of pair 1. Seat
  // 17 is the second of the right half, which begins at 16, so its height is 17 + 63 = 80.
  EXPECT_EQ(PlayerList::seatPlace(3, kWidth, kPlate), Point(0, 17 + 136 + 63));
  EXPECT_EQ(PlayerList::seatPlace(17, kWidth, kPlate), Point(kWidth - kPlate, 80));
  EXPECT_EQ(PlayerList::matchPlace(7, 0, kWidth), Point(225, 73 + 137 * 7));
  // Match 8 opens the right half in round 0, level with match 0 and mirrored across the width.
  // Later rounds have fewer matches, so the right half begins sooner: match 4 is there in round 1,
  // match 1 in round 3.
  EXPECT_EQ(PlayerList::matchPlace(8, 0, kWidth), Point(kWidth - 225, 73));
  EXPECT_EQ(PlayerList::matchPlace(1, 2, kWidth), Point(325, 840));
  EXPECT_EQ(PlayerList::matchPlace(1, 3, kWidth), Point(kWidth - 360, 584));
  EXPECT_TRUE(BattleItem::leftHalf(0, 3));
  EXPECT_FALSE(BattleItem::leftHalf(1, 3));
  EXPECT_FALSE(BattleItem::leftHalf(4, 1));
}

}  // namespace
