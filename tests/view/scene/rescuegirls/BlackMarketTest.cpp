#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "view/scene/rescuegirls/shop/ItemShop.h"

namespace {

// Each good's name stands within its card's frame, clear of the corner marks, and at a readable size: the longest of
// the sample stock, Frostmoon Sword Crystal, is set smaller to fit rather than run over the frame.
TEST(BlackMarketCards, NamesStandWithinTheirFramesAndReadable) {
  constexpr double kReadable = 18, kFrameBorder = 14;
  drive::Journey journey;
  journey.run(
      "start player=veteran\nopen scene_recuegirls\nwait 3s\ntap 500,600\nwait 1s\ntap 500,600\nwait 1s\n"
      "tap image:btn_shop\nwait 3s\nsee \"Frostmoon Sword Crystal\"");
  int names = 0;
  for (const DisplayObject* card : legibility::pictures(Stage::get(), "底框")) {
    if (!dynamic_cast<const rescuegirls::ItemShop*>(card->parent())) continue;
    Rect inside = card->designBounds();
    inside.x += kFrameBorder;
    inside.width -= 2 * kFrameBorder;
    for (const TextField* label : legibility::labels(*card->parent())) {
      if (label->y() > card->designBounds().height / 4) continue;  // The price, under the icon.
      SCOPED_TRACE(label->text());
      ++names;
      const Rect text = legibility::textBox(*label);
      EXPECT_GE(text.x, inside.x);
      EXPECT_LE(text.right(), inside.right());
      EXPECT_GE(legibility::shownSize(*label), kReadable);
    }
  }
  EXPECT_GE(names, 6);
}

}  // namespace
