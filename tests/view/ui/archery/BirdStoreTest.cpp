#include <gtest/gtest.h>

#include <string>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "support/Legibility.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

// One process for each, for a journey leaves its single instances to the next.
class BirdStore : public testing::TestWithParam<const char*> {};

// Each cell's count of birds held stands under its price plate and clear of the cell's lower border, at every size of
// screen: it sat on the border.
TEST_P(BirdStore, HeldCountsStandClearOfTheCellsBorder) {
  constexpr double kFrameBorder = 12;
  drive::Journey journey;
  journey.run(std::string("start player=veteran screen=") + GetParam() +
              "\ntap image:活动1\nwait 300ms\ntap image:btn_archery1\nwait 3s\ntap 480,150\ntap image:btn1\nwait 3s");
  int counts = 0;
  for (const DisplayObject* plate : legibility::pictures(Stage::get(), "payCount")) {
    const auto& cell = *plate->parent();
    const Rect card = cell.childAt(0)->designBounds();  // The cell's card lies under all else.
    for (int i = 0; i < cell.numChildren(); ++i) {
      const auto* count = dynamic_cast<const CBmpNumEasy*>(cell.childAt(i).get());
      if (!count) continue;
      ++counts;
      const Rect box = count->designBounds();
      EXPECT_GE(box.y, plate->designBounds().bottom());
      EXPECT_LE(box.bottom(), card.bottom() - kFrameBorder);
      EXPECT_GE(box.height, 14);
    }
  }
  EXPECT_EQ(counts, 5);
}

INSTANTIATE_TEST_SUITE_P(Archery, BirdStore, testing::Values("1024x768", "960x640", "2048x1536"));

}  // namespace
