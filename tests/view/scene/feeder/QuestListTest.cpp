/*
 * Feeds server answers as JSON to MoveBoxData::update and reads back the lists, the running
 * one-key quest and the counts it derives. Updates build on each other: a field left out keeps its
 * old value, so the order of the update calls within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/feeder/MoveBoxData.h"

namespace {

using feeder::MoveBoxData;

Value json(const char* text) { return *Json::parse(text); }

// value() throws on a missing list, so an absent list fails the test instead of passing for an
// empty one.
std::vector<int> zids(const std::optional<feeder::QuestList>& list) {
  std::vector<int> ids;
  for (const auto& quest : list.value()) ids.push_back(quest->zid);
  return ids;
}

TEST(BranchQuestList, SplitsNormalLegendAndOneKeyListsInTheServersOrder) {
  MoveBoxData data;
  data.update(json(R"({"now_time": 1000, "tequan": 1, "user_matter": {"39001": "4"}, "list": [
    {"zid": 1, "zhixian_star": 3},
    {"zid": 2, "zhixian_star": 0},
    {"zid": 3, "zhixian_type": 1, "zhixian_star": 2, "special_act_open": 0},
    {"zid": 4, "zhixian_type": 1, "zhixian_star": 1, "special_act_open": 1},
    {"zid": 5, "zhixian_type": 1, "zhixian_star": 0, "zhixian_auto": 1, "zhixian_auto_left": 30},
    {"zid": 6, "zhixian_star": 1, "zhixian_auto": 1, "zhixian_auto_left": 90}]})"));
  // Quest 2 is listed but has no star, which keeps it out of the one-key list; quests 1 and 6 have
  // stars and are in both.
  EXPECT_EQ(zids(data.normalList), (std::vector{1, 2, 6}));
  EXPECT_EQ(zids(data.oneKeyNormal), (std::vector{1, 6}));
  // A legend quest whose event is closed and that has no run is in no list.
  EXPECT_EQ(zids(data.legendList), (std::vector{4, 5}));
  // Quest 5 is shown because of its run, but without a star it cannot be run by one key.
  EXPECT_EQ(zids(data.oneKeyLegend), (std::vector{4}));
  EXPECT_TRUE(data.isSpecialOpen);
  // The later of two runs wins.
  ASSERT_TRUE(data.oneKeyZhixianInfo);
  EXPECT_EQ(data.oneKeyZhixianInfo->zid, 6);
  EXPECT_FALSE(data.oneKeyZhixianInfo->isLegend);
  EXPECT_EQ(data.autoLeftTime, 90);
  EXPECT_EQ(data.nowTime, 1000);
  EXPECT_EQ(data.tequan, 1);
  EXPECT_EQ(data.owned(39001), 4);
  // A matter the server did not mention is nullopt, which differs from owning none of it.
  EXPECT_EQ(data.owned(79005), std::nullopt);
}

TEST(BranchQuestList, KeepsWhatAnAnswerLeavesOutAndNullsTheListsOfAnEmptyOne) {
  MoveBoxData data;
  data.update(json(R"({"list": [{"zid": 1, "zhixian_type": 1, "special_act_open": 1},
                                {"zid": 2, "zhixian_auto": 1, "zhixian_auto_left": 40}]})"));
  // Overwritten with a value the list does not hold, so the 40 below proves that the list was read
  // again.
  data.autoLeftTime = 12;
  // Without a list the previous one is split again, and the run's time comes back from it.
  data.update(json(R"({"now_time": 50})"));
  EXPECT_EQ(zids(data.normalList), (std::vector{2}));
  EXPECT_EQ(data.autoLeftTime, 40);
  ASSERT_TRUE(data.oneKeyZhixianInfo);

  // An empty list is an answer and clears what was there, unlike the missing list above.
  data.update(json(R"({"list": []})"));
  EXPECT_FALSE(data.normalList);
  EXPECT_FALSE(data.legendList);
  EXPECT_FALSE(data.oneKeyZhixianInfo);
  EXPECT_TRUE(data.isSpecialOpen);  // Never set back by an update.
}

TEST(BranchQuestList, ReadsTheBoardEntryOfTheFirstStar) {
  MoveBoxData data;
  data.update(json(R"({"list": [{"zid": 1, "need_matter_id": 5, "star": [
    {"id": 101, "recommend_lv": "Lv. 20", "recommend_skill": "1|3", "npc": {"1001": 1, "1002": 0}, "matter": [7, "8"]},
    {"id": 999}]}, {"zid": 2}]})"));
  // Only the first star, 101, becomes the board entry. Its skills are split at the bar, and matter
  // ids are read from numbers and strings alike. A quest without stars has no board.
  const auto& first = *data.normalList->at(0);
  ASSERT_TRUE(first.board);
  EXPECT_EQ(first.board->id, 101);
  EXPECT_EQ(first.board->recommend_skill, (std::vector{1, 3}));
  EXPECT_EQ(first.board->npc, (std::vector<std::pair<int, bool>>{{1001, true}, {1002, false}}));
  EXPECT_EQ(first.board->matter, (std::vector{7, 8}));
  EXPECT_FALSE(first.hasMatter);  // The count is missing.
  EXPECT_FALSE(data.normalList->at(1)->board);
}

}  // namespace
