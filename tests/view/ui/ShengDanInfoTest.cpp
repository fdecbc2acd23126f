/*
 * Checks how the tree's colour table is built from the server's reward list and how the progress
 * bar is reckoned from it. Both tests build their data through treeAt, which varies only the
 * colours reached and the points.
 */
#include <gtest/gtest.h>

#include "platform/data/Strings.h"
#include "support/StandinTest.h"
#include "view/ui/shengDan/data/ShengDan_Info.h"

namespace {

// The list is uneven on purpose: colours 1 and 3 come twice and 4 is absent, so that repeated and
// absent colours are both covered.
ShengDan_Info treeAt(int colours, int points) {
  return ShengDan_Info(json(concat(R"({"all_colors": )", colours, R"(, "all_bless_exp": )", points,
                                   R"(, "all_server_reward": [{"colors": 1, "bless_point": 7},
                                     {"colors": 1, "bless_point": 100}, {"colors": 2, "bless_point": 300},
                                     {"colors": 3, "bless_point": 600}, {"colors": 3, "bless_point": 650},
                                     {"colors": 5, "bless_point": 1500}]})")));
}

TEST(ShengDanInfo, TheColourTableCountsFromOneAndFallsBackToTheTopColour) {
  const ShengDan_Info info = treeAt(0, 0);
  EXPECT_EQ(info.getColorTree(1).bless_point, 100);  // The first entry is never a colour.
  EXPECT_EQ(info.getColorTree(3).bless_point, 650);  // The later of two entries wins.
  // No entry has colour 4, and 6 lies past the table, so both give the top colour's 1500.
  EXPECT_EQ(info.getColorTree(4).bless_point, 1500);
  EXPECT_EQ(info.getColorTree(6).bless_point, 1500);
}

TEST(ShengDanInfo, TheBarFillsTowardTheNextColourFromTheLast) {
  // With no colour reached the bar starts from 0 points, so 50 of 100 is half.
  EXPECT_DOUBLE_EQ(treeAt(0, 50).progress(), 0.5);
  EXPECT_DOUBLE_EQ(treeAt(2, 475).progress(), 0.5);  // (475 - 300) / (650 - 300)
  // (900 - 300) / (650 - 300) is about 1.7, so the bar is held at 1.
  EXPECT_DOUBLE_EQ(treeAt(2, 900).progress(), 1);
  EXPECT_DOUBLE_EQ(treeAt(5, 2000).progress(), 1);  // Every colour reached: full.
  EXPECT_DOUBLE_EQ(treeAt(0, 0).progress(), 0);
}

}  // namespace
