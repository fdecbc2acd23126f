/*
 * Ranking answers go as JSON into InfoRankPanel, which builds sorted lists and fills in defaults;
 * the tests compare the order with the one expected. The boss test also needs the sample tables,
 * from which names and levels come. The last test leaves the request of a running rank screen
 * hanging and then hands RankUI the answer itself, so that the choice of a card comes before the
 * data.
 */
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/rank/InfoRankPanel.h"
#include "view/ui/rank/RankUI.h"

namespace {

using Rankings = SampleWorldTest;

std::vector<std::string> bosses(const InfoRankPanel& panel) {
  std::vector<std::string> names;
  for (const InfoRankKill& kill : panel.killList) names.push_back(kill.bossName);
  return names;
}

TEST_F(Rankings, StandingBossesComeFirstByLevelThenFirstKillsByTheLatestBoss) {
  // Bosses 203, 204 and 301 stand at levels 30, 40 and 50.
  const InfoRankPanel panel(*Json::parse(R"({"killer": [
    {"boss_id": 203}, {"pk_id": 7, "boss_id": 1005, "user_name": "Red Lotus"}, {"boss_id": 301, "user_name": "???"},
    {"pk_id": "9", "boss_id": 1010, "user_name": "???"}, {"boss_id": 204, "pk_id": 0, "user_name": "Old Pine"},
    {"boss_id": 999999, "chapter_id": 999}]})"));
  // The standing ones go down by level, 50, 40, 30, and the unknown boss with level 0 ends their
  // part. The kills follow with boss 1010 before 1005. Boss 204 counts as standing although a name
  // is given, because its pk_id is 0.
  EXPECT_EQ(bosses(panel), (std::vector<std::string>{"Iron Abbot", "Chief Blackboar", "Poison Widow", "",
                                                     "Old Master Yan", "Snow Wraith"}));
  // A killer named "???" is none; a report alone does not make one.
  EXPECT_EQ(panel.killList[4].userName, "");
  // The id came as the text "9" and is still read as a number; it alone makes this entry a kill.
  EXPECT_EQ(panel.killList[4].pkId, 9);
  EXPECT_EQ(panel.killList[5].userName, "Red Lotus");
  // A boss missing from the tables keeps its place, without a name or a level.
  EXPECT_EQ(panel.killList[3].bossLv, 0);
  EXPECT_EQ(panel.killList[3].chapterName, "");
}

TEST_F(Rankings, LevelsPowerAndPetsSortByRankingThenUidAndOwnEntriesDefaultToNotRanked) {
  const InfoRankPanel panel(*Json::parse(R"({
    "level": [{"uid": 9, "ranking": 2}, {"uid": 3, "ranking": 2}, {"uid": 5, "ranking": "1"}],
    "power": [{"uid": 4, "ranking": 3}, {"uid": 8, "ranking": 1}],
    "pet": [{"uid": 2, "ranking": 10}, {"uid": 7, "ranking": 9}, {"uid": 1, "ranking": 10}]})"));
  std::vector<int> uids;
  for (const auto& entry : panel.levelList) uids.push_back(entry.uid);
  for (const auto& entry : panel.battleList) uids.push_back(entry.uid);
  for (const auto& entry : panel.petList) uids.push_back(entry["uid"].toInt());
  // Equal rankings fall back to the uid, so 3 stands before 9 and 1 before 2. Rankings compare as
  // numbers, even one sent as text: pet ranking 9 comes before 10.
  EXPECT_EQ(uids, (std::vector{5, 3, 9, 8, 4, 7, 1, 2}));
  EXPECT_EQ(panel.userLevel.ranking, 0);
  EXPECT_EQ(panel.userBattle.ranking, 0);
  // An undefined answer gives empty lists instead of failing.
  EXPECT_TRUE(InfoRankPanel(Value()).killList.empty());
}

TEST(RankingsScreen, ACardChosenBeforeTheAnswerShowsItsListWhenTheAnswerComes) {
  drive::Journey journey;
  journey.run(R"(fail RankingService.getAllRankingList hang
    start
    open rank
    wait 3s
    tap image:btn_3
    wait 2s
    see-no "Climber 1")");
  // The hanging request never answers by itself, so the answer is passed straight to the handler
  // while the chosen card is already open.
  RankUI::getInstance().callBack(
      "RankingService.getAllRankingList",
      *Json::parse(R"({"level": [{"uid": 30001, "user_name": "Climber 1", "ranking": 1}]})"));
  journey.run("wait 500ms\nsee \"Climber 1\"\nsee text:25003");
}

}  // namespace
