#include <gtest/gtest.h>

#include <cmath>

#include "view/scene/assassination/KillRules.h"

namespace {

using namespace assassination;

TEST(KillRules, SegmentCutsThroughTheCircleOnlyWhenLongEnough) {
  const struct {
    int x1, y1, x2, y2;
    bool cuts;
  } cases[] = {
      {-100, 0, 100, 0, true},     // Straight through the middle.
      {-100, 60, 100, 60, false},  // Passes beyond the radius of 50.
      {-4, 0, 4, 0, false},        // Through the middle, but under 10 pixels long.
      {0, 0, 0, 0, false},         // No length.
      {30, 0, 200, 0, false},      // Starts inside, more than 4 from the centre, points away: measured from its end.
      {2, 0, 200, 0, true},        // Starts within 4 of the centre.
  };
  for (const auto& c : cases) {
    EXPECT_EQ(segmentCut(c.x1, c.y1, c.x2, c.y2, 0, 0, 50).has_value(), c.cuts) << c.x1 << "," << c.y1;
  }
  EXPECT_NEAR(*segmentCut(0, -100, 0, 100, 0, 0, 50), std::atan2(200, 0), 1e-9);
}

TEST(KillRules, SharesPayWholeUnitsUpToTheCap) {
  ItemShare none(0);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(none.feed(), 0);
  ItemShare two(2);  // 0.04 a cut: the first unit on the 25th cut or one later.
  int cuts = 0;
  while (two.gained == 0 && cuts < 40) {
    two.feed();
    ++cuts;
  }
  EXPECT_GE(cuts, 25);
  EXPECT_LE(cuts, 26);
  for (int i = 0; i < 200; ++i) two.feed();
  EXPECT_EQ(two.gained, 2);
}

TEST(KillRules, WavesAndRadiiFollowTheTable) {
  EXPECT_EQ(wave(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(wave(17).size(), 7u);
  EXPECT_EQ(wave(24), (std::vector<int>{6, 3, 1, 2, 4}));
  EXPECT_EQ(hitRadius(6), 67);
  EXPECT_EQ(hitRadius(kPoison), 45);
  EXPECT_EQ(clockText(60), "01:00");
  EXPECT_EQ(clockText(-3), "00:00");
}

}  // namespace
