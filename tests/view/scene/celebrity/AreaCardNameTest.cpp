#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"

namespace {

// An area's cards hold each celebrity's name whole on its name band and at a readable size: a long one, as
// Ferryman•Master Reedwater, on two lines, the band grown about its middle to hold them.
void checkAreaCards(const std::string& screen) {
  constexpr double kReadable = 18;
  drive::Journey journey;
  journey.run(
      "start player=veteran screen=" + screen +
      "\ntap image:btn_feeder_\nwait 3s\ntap image:ui/feeder/intro/btn_normal1\nwait 2s\ntap image:1/but1\nwait "
      "2s\ntap image:btn_ok_up\nwait 1s\ntap image:btn_mingren_\nwait 3s\ntap image:city_1_1\nwait 2s");
  int names = 0, twoLines = 0;
  for (const DisplayObject* band : legibility::pictures(Stage::get(), "txt_bg_1")) {
    const auto* card = dynamic_cast<const Celebrity_City_Bar_Panel_Item*>(band->parent());
    if (!card) continue;
    const Rect box = band->designBounds();
    for (const TextField* label : legibility::labels(*card)) {
      const Rect text = legibility::textBox(*label);
      if (!box.contains(text.center())) continue;
      SCOPED_TRACE(label->text());
      ++names;
      twoLines += label->numLines() > 1;
      EXPECT_TRUE(legibility::within(text, box)) << "the name spans y " << text.y << " to " << text.bottom()
                                                 << "; its band " << box.y << " to " << box.bottom();
      EXPECT_GE(legibility::shownSize(*label), kReadable);
    }
  }
  EXPECT_EQ(names, 3);
  EXPECT_GE(twoLines, 1);
}

TEST(CelebrityAreaCards, NamesStandWholeAndReadableOnTheSmallestScreen) { checkAreaCards("960x640"); }

TEST(CelebrityAreaCards, NamesStandWholeAndReadableOnTheLargestScreen) { checkAreaCards("2048x1536"); }

}  // namespace
