/*
 * Checks the pure arithmetic of the escort road: what a robbery takes, how the carts are split
 * into pages, and which runway a new cart gets. Pages, cart indices and runways all count from 0,
 * with four carts to a page and four runways.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "view/scene/yunbiao/RoadRules.h"

namespace {

TEST(RoadRules, ARobberyTakesLessAcrossAWiderGapOfLevels) {
  struct Case {
    double load;
    int owner, player;
    double taken;
    bool reduced;
    int percent;
  };
  // The full share is 12 percent of the load: 25000 gives 3000. Ten levels above the owner leaves
  // 75 percent of that, so a load of 100 gives 12 * 0.75 = 9.
  const Case cases[] = {
      {100, 90, 100, 9, true, 75},     // Ten levels above: f = 15.
      {100, 95, 100, 12, false, 100},  // Five above: the full share.
      {100, 100, 90, 12, false, 100},  // Below the owner: the full share too.
      {100, 70, 100, 0, true, 0},      // Thirty above: nothing.
      {0, 90, 100, 0, false, 0},       // No load: nothing to compare with.
      {25000, 96, 100, 3000, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.load << " " << c.owner << " " << c.player);
    EXPECT_DOUBLE_EQ(RoadRules::jishuan(c.load, c.owner, c.player), c.taken);
    const RoadRules::Share share = RoadRules::share(c.load, c.owner, c.player);
    EXPECT_EQ(share.reduced, c.reduced);
    // The ratio is rounded to a whole percent before comparing. An empty load is left out, as
    // there is no full share to set it against.
    if (c.load > 0) EXPECT_EQ(static_cast<int>(std::floor(share.ratio * 100 + 0.5)), c.percent);
  }
}

TEST(RoadRules, PagesWrapAndTheLastIsFilledFromThePageBefore) {
  EXPECT_EQ(RoadRules::lastPage(0), 0);
  EXPECT_EQ(RoadRules::lastPage(8), 1);
  EXPECT_EQ(RoadRules::lastPage(9), 2);
  // Eight carts fill pages 0 and 1, so stepping back from 0 lands on 1 and stepping on from 1
  // lands on 0. With no carts the only page is 0.
  EXPECT_EQ(RoadRules::wrapPage(-1, 8), 1);
  EXPECT_EQ(RoadRules::wrapPage(2, 8), 0);
  EXPECT_EQ(RoadRules::wrapPage(3, 0), 0);

  const auto slice = [](int page, int count) {
    const RoadRules::PageSlice s = RoadRules::pageSlice(page, count);
    return std::pair(s.first, s.size);
  };
  EXPECT_EQ(slice(0, 0), std::pair(0, 0));
  EXPECT_EQ(slice(0, 3), std::pair(0, 3));
  EXPECT_EQ(slice(0, 5), std::pair(0, 4));
  // The last page starts at 5 - 4 = 1 instead of 4, so it shows four carts and repeats three of
  // the page before. With three carts in all there is nothing to fill from.
  EXPECT_EQ(slice(1, 5), std::pair(1, 4));  // Carts 2 to 5.
  EXPECT_EQ(slice(1, 8), std::pair(4, 4));
}

TEST(RoadRules, ANewCartTakesTheLowestFreeRunway) {
  EXPECT_EQ(RoadRules::freeRunway({}), 0);
  EXPECT_EQ(RoadRules::freeRunway({true, false, true, false}), 1);
  // The first three are taken, so index 3 is next; with all four taken the answer goes back to 0.
  EXPECT_EQ(RoadRules::freeRunway({true, true, true}), 3);
  EXPECT_EQ(RoadRules::freeRunway({true, true, true, true}), 0);
}

}  // namespace
