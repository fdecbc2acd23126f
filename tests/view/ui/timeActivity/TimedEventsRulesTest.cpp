/*
 * Checks the rules behind the timed-activity views through static functions, with no window
 * opened: row order, scene by type, the times text, the level check, and the text and item ids of
 * boss chests. Only the times test, which reads its labels through Lan::t, runs on the
 * SampleWorldTest fixture.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/timeActivity/BossAwardAlert.h"
#include "view/ui/timeActivity/ItemScrollAward.h"
#include "view/ui/timeActivity/TimeActivitySingle.h"

namespace {

using TimedEventsRules = SampleWorldTest;

TEST(TimedEvents, SortsByFlagThenTypeAsText) {
  std::vector<TimeActivity::Row> rows;
  for (const auto& [type, shown] :
       std::vector<std::pair<int, int>>{{1, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {8, 0}, {9, 0}, {16, 2}, {1, 1}}) {
    rows.push_back({type, shown, {}});
  }
  std::vector<std::pair<int, int>> order;
  for (const auto& row : TimeActivity::sorted(rows)) order.emplace_back(row.type, row.show_icon);
  // The higher flag leads, then types descend as text, so "9" and "8" come before "18"; as
  // numbers, 18 would head the zero flags.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                       {16, 2}, {1, 1}, {9, 0}, {8, 0}, {18, 0}, {17, 0}, {16, 0}, {15, 0}, {1, 0}}));
  EXPECT_STREQ(TimeActivity::sceneOf(8), TimeActivity::sceneOf(9));
  EXPECT_STREQ(TimeActivity::sceneOf(1), GameManager::BIAOJU);
  EXPECT_EQ(TimeActivity::sceneOf(5), nullptr);
}

TEST_F(TimedEventsRules, LabelsTheTimesAndJoinsThemByATab) {
  const TimeActivity::Row row{1, 0, {{0, "10:00"}, {8, "12:00"}, {-1, "13:00"}, {7, "14:00"}}};
  // Codes 0 and 7 put a coloured label before their time, while 8 and -1 leave it bare.
  EXPECT_EQ(TimeActivitySingle::timesText(row), "<font color = '#530E06'>" + Lan::t(13007) +
                                                    "</font> 10:00\t12:00\t13:00\t" + "<font color = '#530E06'>" +
                                                    Lan::t(13014) + "</font> 14:00");
}

TEST(TimedEvents, LevelRuleYieldsToTheTwoAllianceIcons) {
  EXPECT_TRUE(TimeActivitySingle::canJoin(20, 20, 1));
  EXPECT_FALSE(TimeActivitySingle::canJoin(19, 20, 1));
  // Level 1 passes against 120 for types 15 and 16, whereas type 1 needs at least the level asked.
  EXPECT_TRUE(TimeActivitySingle::canJoin(1, 120, 15));
  EXPECT_TRUE(TimeActivitySingle::canJoin(1, 120, 16));
}

TEST(BossChests, WritesTheNameAndThePresentRewardsJoinedByOneComma) {
  const auto row = [](const char* json) { return *Json::parse(json); };
  EXPECT_EQ(ItemScrollAward::textOf(row(R"({"box_name": "A", "wuhun_para": "x"})")),
            "A<br/><font color='#530E06'>x</font>");
  // An empty reward is skipped along with its comma, and without a name the line break goes too.
  EXPECT_EQ(
      ItemScrollAward::textOf(row(R"({"box_name": "A", "wuhun_para": "x", "baiyin_para": "", "chenghun_para": "z"})")),
      "A<br/><font color='#530E06'>x,z</font>");
  EXPECT_EQ(ItemScrollAward::textOf(row(R"({"wuhun_para": "x"})")), "<font color='#530E06'>x</font>");
  EXPECT_EQ(BossAwardAlert::chestItemOf(1), 90000503);
  EXPECT_EQ(BossAwardAlert::chestItemOf(5), 90000507);
  // Past the last chest the answer is 0, not the next id in the row.
  EXPECT_EQ(BossAwardAlert::chestItemOf(6), 0);
}

}  // namespace
