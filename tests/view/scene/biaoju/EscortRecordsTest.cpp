/*
 * Checks the escort's data record and two index rules of its panels, without building any display.
 * InfoBiaoju is filled from one answer and then updated by partial ones, which shows which fields
 * survive.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "view/scene/biaoju/BiaochePanel.h"
#include "view/scene/biaoju/BiaoshiPanel.h"
#include "view/scene/biaoju/InfoBiaoju.h"

namespace {

// The result is dereferenced unchecked, so the text must be valid JSON.
Value parse(const std::string& json) { return *Json::parse(json); }

TEST(EscortRecords, AnAnswerKeepsWhatItLeavesOut) {
  InfoBiaoju info(parse(R"({"status": 1, "cd_time": 30, "tequan": 1,
      "my_biaoju": {"free_refesh": 2, "sys_car_id": "3", "help_npc_color": 0, "car_gold": 10, "unknown": 5},
      "cars": [{"id": 1, "color": 1}, {"id": 2, "color": 3, "other": 9}],
      "help": [{"id": 7, "fight_npc": 0, "color": 1, "cost_gold": 20}]})"));
  EXPECT_EQ(info.status, 1);
  // The answer gives this as the string "3"; it is read as a number.
  EXPECT_EQ(info.sys_car_id, 3);
  EXPECT_EQ(info.totalCarNum, 2);
  EXPECT_EQ(info.carList[1].color, 3);
  ASSERT_EQ(info.npcList.size(), 1u);
  EXPECT_EQ(info.npcList[0].cost_gold, 20);
  EXPECT_EQ(info.npcList[0].npcTb, nullptr);

  info.help_npc_color = 4;  // Hired in the scene.
  info.update(parse(R"({"status": 0, "my_biaoju": {"free_refesh": 1}})"));
  EXPECT_EQ(info.status, 0);
  // The top-level figures fall back to 0 when an answer omits them, while the fields of my_biaoju
  // and both lists keep their values.
  EXPECT_EQ(info.cd_time, 0);
  EXPECT_EQ(info.tequan, 0);
  EXPECT_EQ(info.free_refesh, 1);
  EXPECT_EQ(info.sys_car_id, 3);
  EXPECT_EQ(info.help_npc_color, 4);
  EXPECT_EQ(info.totalCarNum, 2);
  EXPECT_EQ(info.npcList.size(), 1u);

  // An empty list is not a missing one: it clears the cars and their count.
  info.update(parse(R"({"status": 0, "cars": []})"));
  EXPECT_TRUE(info.carList.empty());
  EXPECT_EQ(info.totalCarNum, 0);
}

TEST(EscortRecords, TheOfferedGradeMarksItsFirstCardElseTheLast) {
  using biaoju::BiaochePanel;
  EXPECT_EQ(BiaochePanel::markedIndex({1, 2, 2, 5}, 2), 1);
  EXPECT_EQ(BiaochePanel::markedIndex({1, 2, 3}, 5), 2);
  // Without cards there is no last one to fall back on, hence -1.
  EXPECT_EQ(BiaochePanel::markedIndex({}, 1), -1);
}

TEST(EscortRecords, GuardPagingWrapsBothWays) {
  using biaoju::BiaoshiPanel;
  EXPECT_EQ(BiaoshiPanel::stepIndex(0, -1, 6), 5);
  EXPECT_EQ(BiaoshiPanel::stepIndex(5, 1, 6), 0);
  EXPECT_EQ(BiaoshiPanel::stepIndex(2, 1, 6), 3);
  // With no guards the index stays 0, where a plain remainder would divide by zero.
  EXPECT_EQ(BiaoshiPanel::stepIndex(0, 1, 0), 0);
}

}  // namespace
