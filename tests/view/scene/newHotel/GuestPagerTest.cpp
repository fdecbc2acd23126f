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
