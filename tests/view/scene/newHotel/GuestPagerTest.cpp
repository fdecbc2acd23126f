// The inn's guest pager in the top bar.
#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "drive/Screen.h"

// The pager's strip names what its number counts: "7 1/2" alone, the guests and their page, told the player nothing.
TEST(GuestPager, TheStripNamesTheGuestsItCounts) {
  drive::Journey journey;
  journey.run("start\ntap image:label/b1018_1\nwait 3s\nsee \"1/2\"");
  const auto strip = drive::find("image:img_npcNum_bg");
  ASSERT_EQ(strip.size(), 1u);
  EXPECT_EQ(strip[0].told(), "Guests");
}

// The count stands after the word, the page at the strip's other end: side by side, seven guests on the first of two
// pages read "Guests 7 1/2", seven and a half.
TEST(GuestPager, TheCountAndThePageStandApart) {
  drive::Journey journey;
  journey.run("start\ntap image:label/b1018_1\nwait 3s\nsee \"1/2\"");
  const auto strip = drive::find("image:img_npcNum_bg");
  const auto page = drive::find("\"1/2\"");
  const auto count = drive::find("class:CBmpNumEasy");
  ASSERT_EQ(strip.size(), 1u);
  ASSERT_FALSE(page.empty());
  const drive::Sight* digits = nullptr;
  for (const auto& each : count) {
    if (strip[0].bounds.contains(each.bounds.center())) digits = &each;
  }
  ASSERT_TRUE(digits);
  EXPECT_GT(page[0].bounds.x - digits->bounds.right(), strip[0].bounds.width / 4);
  EXPECT_LT(digits->bounds.x - strip[0].bounds.x, strip[0].bounds.width / 3);
}
