#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/DisplayObject.h"

namespace {

// The bag's item tip leaves the gold and silver figures readable, wherever the tapped item stands and whatever its
// tip holds: pushed up into the screen from a low row, a tall tip covered the gold and half the silver at 960x640.
// Each size in a process of its own, as the GPU layer's tests.
class BagItemTip : public testing::TestWithParam<const char*> {};

TEST_P(BagItemTip, LeavesTheGoldAndSilverFiguresClear) {
  drive::Journey journey;
  journey.run(concat("start ", GetParam(), "\ntap image:btn_pack_1\nwait 2s"));
  const std::vector<drive::Sight> figures = drive::find("class:RUserAssetsTF");
  ASSERT_EQ(figures.size(), 2u);
  const auto expectClear = [&](const std::string& what) {
    const std::vector<drive::Sight> tips = drive::find("class:TipsPack");
    ASSERT_EQ(tips.size(), 1u) << what;
    for (const drive::Sight& figure : figures) {
      EXPECT_FALSE(tips[0].bounds.intersects(figure.bounds))
          << what << ": the tip from " << tips[0].bounds.x << "," << tips[0].bounds.y << " to "
          << tips[0].bounds.right() << "," << tips[0].bounds.bottom() << " covers the figure at " << figure.bounds.x
          << "," << figure.bounds.y << " to " << figure.bounds.right() << "," << figure.bounds.bottom();
    }
  };
  // A chest of the last row that is used, a forge stuff beside it that is sold, and one of the first row.
  for (const char* item : {"equipments/51001", "equipments/52003", "equipments/52002"}) {
    journey.run(concat("tap image:", item, "\nwait 1s"));
    expectClear(item);
    journey.run("tap 5,5\nwait 1s");
  }
  // A piece of a suit, turned to its suit: the tip is placed again as it turns.
  journey.run("tap image:tab_equip_up\nwait 3s\ntap image:equipments/10006\nwait 1s");
  expectClear("equipments/10006");
  journey.run("tap image:btn_showTaozhuang\nwait 1s");
  expectClear("equipments/10006 turned to its suit");
}

INSTANTIATE_TEST_SUITE_P(EverySize, BagItemTip,
                         testing::Values("screen=960x640", "screen=1024x768", "screen=1280x720", "screen=2048x1536",
                                         "screen=960x640 data=widest"));

}  // namespace
