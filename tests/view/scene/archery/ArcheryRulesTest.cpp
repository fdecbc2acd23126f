/*
 * Tries the archery rules on plain values, with no stage or scene set up. Tables of inputs and
 * expected results cover the experience ladder and the quiver, while records parsed from JSON text
 * feed the bird counts and the award names. The last test calls the panel's static width function,
 * so no panel has to be built.
 */
#include <gtest/gtest.h>

#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "view/scene/archery/ArcheryRules.h"
#include "view/ui/archery/ArcheryBetweenMaskPanel.h"

namespace {

using namespace archery;

TEST(ArcheryRules, RatesAndBarFollowTheFirstThresholdAboveTheExperience) {
  const std::vector<std::string> ladder{"100:1.1", "300:1.2", "600:1.5"};
  const struct {
    int exp;
    int count, total;
    std::string current, next;
  } cases[] = {
      {0, 0, 100, "1.0", "1.1"},                                     // Below the first threshold.
      {99, 99, 100, "1.0", "1.1"},   {100, 100, 300, "1.1", "1.2"},  // On a threshold: its rate, toward the next.
      {599, 599, 600, "1.2", "1.5"}, {600, 600, 600, "1.5", ""},     // At the top: full bar, no next rate.
      {5000, 600, 600, "1.5", ""},
  };
  // With 100 experience the first threshold above is 300, so the bar reads 100 of 300 at rate 1.1.
  // Below 100 the rate is "1.0", which no step of the ladder holds. Past the top the count is cut
  // to the total: 5000 shows as 600 of 600.
  for (const auto& each : cases) {
    const ExpStanding standing = expStanding(each.exp, ladder);
    EXPECT_TRUE(standing.known);
    EXPECT_EQ(standing.count, each.count) << each.exp;
    EXPECT_EQ(standing.total, each.total) << each.exp;
    EXPECT_EQ(standing.current, each.current) << each.exp;
    EXPECT_EQ(standing.next, each.next) << each.exp;
  }
  EXPECT_FALSE(expStanding(50, {}).known);
}

TEST(ArcheryRules, QuiverLeavesTheArrowOnTheBowOutAndShowsFourAtMost) {
  // One arrow is taken off, then the rest is held between 0 and 4: 5 gives 4, and so does 40.
  const std::pair<int, int> cases[] = {{-2, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {40, 4}};
  for (const auto& [arrows, shown] : cases) EXPECT_EQ(quiverArrows(arrows), shown) << arrows;
}

TEST(ArcheryRules, RecordReadsBirdsByKindFromAListOrAnObject) {
  // In a list the index is the kind, so kind 5 has 4 birds and the total is 2 + 1 + 4 = 7. Numbers
  // written as strings count too.
  const ShediaoInfo list(*Json::parse(R"({"life_count": "3", "user_bird": [0, 2, 0, 1, 0, 4], "exp": 7})"));
  EXPECT_EQ(list.life_count, 3);
  EXPECT_EQ(list.birds(1), 2);
  EXPECT_EQ(list.birds(5), 4);
  EXPECT_EQ(list.birds(9), 0);
  EXPECT_EQ(birdTotal(list), 7);
  // In an object the key is the kind.
  const ShediaoInfo keyed(*Json::parse(R"({"user_bird": {"2": 5, "4": "1"}})"));
  EXPECT_EQ(keyed.birds(2), 5);
  EXPECT_EQ(birdTotal(keyed), 6);
  EXPECT_EQ(birdImage(6), "");
  EXPECT_EQ(birdAwardName(4), "gooseName1");
}

TEST(ArcheryRules, BarAlwaysShowsItsFirstPixelsAndFillsAtTheTotal) {
  EXPECT_EQ(ArcheryBetweenMaskPanel::filled(0, 300, 597), 0);
  // The fill is a share of 580, not of the 597 passed in: 150 of 300 gives 290.
  EXPECT_EQ(ArcheryBetweenMaskPanel::filled(150, 300, 597), 290);
  EXPECT_EQ(ArcheryBetweenMaskPanel::filled(300, 300, 597), 580);
  EXPECT_EQ(ArcheryBetweenMaskPanel::filled(5, 0, 597), 0);  // A server's empty ladder step.
}

}  // namespace
