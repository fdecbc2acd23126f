/*
 * Checks where a reward flies, how high each row stands and what the ticker says. The flight and
 * row rules take plain numbers; the ticker test runs on the SampleWorldTest fixture. The suites
 * have different names because GoogleTest fails a suite that mixes TEST with TEST_F.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/banger/BangerRules.h"

namespace {

using namespace banger;
using BangerRules = SampleWorldTest;

TEST(BangerRulesFlights, SoulsFlyToTheirBalancesAndEverythingElseToTheBag) {
  const Size stage{1024, 768};
  const struct {
    DropRecord drop;
    Point to;
  } cases[] = {
      {{DropRecord::kUser, 43, 1}, {205, 13}},    {{DropRecord::kUser, 44, 1}, {345, 13}},
      {{DropRecord::kUser, 45, 1}, {485, 13}},    {{DropRecord::kUser, 1, 500}, {924, 668}},
      {{DropRecord::kMatter, 44, 1}, {924, 668}},
  };
  // The bag's point lies 100 pixels in from the right and bottom edges: 1024 - 100 and 768 - 100.
  // The matter with id 44 goes there as well, so the id alone does not pick a balance.
  for (const auto& each : cases) {
    EXPECT_EQ(flightTarget(each.drop, stage).x, each.to.x) << each.drop.id;
    EXPECT_EQ(flightTarget(each.drop, stage).y, each.to.y) << each.drop.id;
  }
}

TEST(BangerRulesRows, LevelSixIsHighestAndTallStagesStartLower) {
  // Levels 1 and 6 are 300 pixels apart on both stages; the taller one moves both down by 30.
  EXPECT_EQ(rowY(1, 640), 390);
  EXPECT_EQ(rowY(6, 640), 90);
  EXPECT_EQ(rowY(1, 768), 420);
  EXPECT_EQ(rowY(6, 768), 120);
}

TEST_F(BangerRules, TickerHasALinePerRewardAndEscapesThePlayersName) {
  const Value notice = *Json::parse(
      R"({"name": "<b>Rook</b>", "drop": [[{"type": "user", "id": 1, "num": 5}, {"type": "user", "id": 99, "num": 2}],
                                            [{"type": "user", "id": 1, "num": 7}]]})");
  const auto lines = tickerLines(notice);
  // Two groups with 2 and 1 rewards give three lines, so lines go by reward and not by group.
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("&lt;b&gt;Rook"), std::string::npos) << line;
    EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
  }
  EXPECT_TRUE(tickerLines(*Json::parse(R"({"name": "Rook", "drop": []})")).empty());
  EXPECT_TRUE(tickerLines(Value()).empty());
}

}  // namespace
