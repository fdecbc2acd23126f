/*
 * Checks which points count as inside drawn shapes and how far their bounds reach, with fills that
 * are fully clear or plain.
 */
#include "platform/display/Graphics.h"

namespace {

TEST(Graphics, HitsFollowClearFillsHolesAndLines) {
  Graphics graphics;
  graphics.beginFill(0, 0).drawRect(0, 0, 100, 100).drawCircle(50, 50, 20).endFill();
  graphics.lineStyle(10).moveTo(200, 0).lineTo(200, 100).lineTo(300, 100);
  EXPECT_TRUE(graphics.contains({5, 5}));
  // Both shapes belong to one fill, so the circle cuts a hole in the square.
  EXPECT_FALSE(graphics.contains({50, 50}));
  EXPECT_TRUE(graphics.contains({203, 50}));
  EXPECT_FALSE(graphics.contains({220, 80}));  // Lines without a fill enclose nothing.
  // Half the line's width of 10 goes to each side: x ends at 300 + 5, and y runs from -5 to 105.
  EXPECT_EQ(graphics.bounds(), Rect(0, -5, 305, 110));
}

TEST(Graphics, SeparateFillsDoNotCutHolesAndCopiesAreApart) {
  Graphics graphics;
  graphics.fillRect({0, 0, 10, 10}, 0).fillRect({2, 2, 4, 4}, 0);
  const Graphics copy = graphics;
  graphics.clear();
  EXPECT_TRUE(copy.contains({3, 3}));
  EXPECT_TRUE(graphics.bounds().isEmpty());
}

}  // namespace
