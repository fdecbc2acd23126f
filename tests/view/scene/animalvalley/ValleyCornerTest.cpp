#include <gtest/gtest.h>

#include <string>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "view/game/bars/tools/BottomButtonList.h"

namespace {

// One process for each, for a journey leaves its single instances to the next.
class ValleyCorner : public testing::TestWithParam<const char*> {};

const DisplayObject* findRow(const DisplayObject& root) {
  if (dynamic_cast<const BottomButtonList*>(&root)) return &root;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&root)) {
    for (int i = 0; i < sprite->numChildren(); ++i) {
      if (const auto* found = findRow(*sprite->childAt(i))) return found;
    }
  }
  return nullptr;
}

// The valley's own button row at the bottom right corner covers none of the five hills, nor the cost of a search, at
// every size of screen: Mirror Lake's gate stood under the row, and the cost's figures met its buttons.
TEST_P(ValleyCorner, TheButtonRowCoversNoHillNorTheCost) {
  drive::Journey journey;
  journey.run(std::string("start player=veteran screen=") + GetParam() + "\nopen animalvalley\nwait 3s\nsee \"900\"");
  const DisplayObject* row = findRow(Stage::get());
  ASSERT_NE(row, nullptr);
  const Rect corner = row->designBounds();
  for (const char* hill : {"btn_hbd1", "btn_xwd1", "btn_hlt1", "btn_dgd1", "btn_swd1"}) {
    const auto found = legibility::pictures(Stage::get(), hill);
    ASSERT_EQ(found.size(), 1u) << hill;
    EXPECT_FALSE(found[0]->designBounds().intersects(corner)) << hill;
  }
  const auto cost = legibility::pictures(Stage::get(), "cost_point");
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_FALSE(cost[0]->designBounds().intersects(corner));
  int figures = 0;
  for (const TextField* label : legibility::labels(*cost[0]->parent())) {
    if (label->text() != "20") continue;
    ++figures;
    EXPECT_FALSE(legibility::textBox(*label).intersects(corner));
    EXPECT_GE(legibility::shownSize(*label), 14);
  }
  EXPECT_EQ(figures, 1);
}

INSTANTIATE_TEST_SUITE_P(AnimalValley, ValleyCorner, testing::Values("1024x768", "960x640", "1280x720", "2048x1536"));

}  // namespace
