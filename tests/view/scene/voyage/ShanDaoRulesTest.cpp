/*
 * Checks the pure calculations behind a board of twelve cells and its gauge: the percentage and
 * height of the fill, the place of a cell, and which cells an attempt lights. Cells are numbered
 * from 1, and otherCells supplies those that are not mantras, which litCells needs as its second
 * list.
 */
#include "view/scene/voyage/shandao/ShanDaoRules.h"

#include <gtest/gtest.h>

namespace {

using ShanDaoRules::litCells;

TEST(ShanDaoRules, GaugeIsWholePercentHeldWithinItsRangeAndRisesFromEmptyToFull) {
  struct Case {
    int exp, max, percent;
  };
  // 199 of 200 is 99.5 percent and shows 99, so 100 appears only when the gauge is really full. A
  // maximum of 0 gives 0 instead of a division.
  for (const Case& c : {Case{0, 200, 0}, {199, 200, 99}, {200, 200, 100}, {350, 200, 100}, {50, 0, 0}, {-5, 10, 0}}) {
    EXPECT_EQ(ShanDaoRules::percent(c.exp, c.max), c.percent) << c.exp << "/" << c.max;
  }
  // The fill climbs 105 pixels as y falls from 159 to 54; the halfway point, 106.5, is rounded to
  // 107.
  EXPECT_EQ(ShanDaoRules::fillY(0), 159);
  EXPECT_EQ(ShanDaoRules::fillY(50), 107);
  EXPECT_EQ(ShanDaoRules::fillY(100), 54);
}

TEST(ShanDaoRules, CellsStandFourALine) {
  EXPECT_EQ(ShanDaoRules::cellPosition(1), Point(0, 0));
  EXPECT_EQ(ShanDaoRules::cellPosition(4), Point(453, 0));
  EXPECT_EQ(ShanDaoRules::cellPosition(5), Point(0, 73));
  EXPECT_EQ(ShanDaoRules::cellPosition(12), Point(453, 146));
}

TEST(ShanDaoRules, AnAttemptLightsThreeCellsWithTheMantrasItHitFirst) {
  const std::vector<int> three{3, 7, 10};
  const std::vector<int> others = ShanDaoRules::otherCells(three);
  ASSERT_EQ(others.size(), 9u);

  const auto none = litCells(three, others, 0);
  ASSERT_EQ(none.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(none[k].cell, others[k]);
  for (const auto& lit : none) EXPECT_FALSE(lit.mantra);

  const auto all = litCells(three, others, 3);
  ASSERT_EQ(all.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(all[k].mantra && all[k].cell == three[k]);

  // One mantra and a gain of two: the mantra, then the second and third of the other cells.
  const std::vector<int> one{5};
  // Each of the three places looks up its own index in either list. Place 0 takes mantra 5, and
  // places 1 and 2 take rest[1] and rest[2], so rest[0] stays dark.
  const auto rest = ShanDaoRules::otherCells(one);
  const auto mixed = litCells(one, rest, 2);
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_TRUE(mixed[0].mantra && mixed[0].cell == 5);
  EXPECT_EQ(mixed[1].cell, rest[1]);
  EXPECT_EQ(mixed[2].cell, rest[2]);
}

TEST(ShanDaoRules, TenMantrasLightOnlyTheCellsThatExist) {
  const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto others = ShanDaoRules::otherCells(ten);
  EXPECT_EQ(others, (std::vector<int>{11, 12}));
  const auto lit = litCells(ten, others, 0);
  ASSERT_EQ(lit.size(), 2u) << "the third place has no other cell";
  EXPECT_EQ(lit[0].cell, 11);
  EXPECT_EQ(lit[1].cell, 12);
}

}  // namespace
