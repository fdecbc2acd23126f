#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "view/scene/menpaiJieyi/chose/ChoseBottomPanel.h"

namespace {

// One process for each, for a journey leaves its single instances to the next.
class BrotherhoodFoot : public testing::TestWithParam<const char*> {};

const DisplayObject* find(const DisplayObject& root, auto test) {
  if (test(root)) return &root;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&root)) {
    for (int i = 0; i < sprite->numChildren(); ++i) {
      if (const auto* found = find(*sprite->childAt(i), test)) return found;
    }
  }
  return nullptr;
}

// The manual view's three lines at the screen's foot (what is chosen, the hint, the group) stand apart, above the
// bottom edge and readable, at every size of screen: they touched each other and the edge.
TEST_P(BrotherhoodFoot, TheThreeLinesPartAndClearTheBottomEdge) {
  constexpr double kFloor = 14;
  drive::Journey journey;
  journey.run(std::string("start screen=") + GetParam() +
              "\ntap image:label/b5050_1\nwait 3s\ntap image:youxue/btn_jy\nwait 3s\nsee text:39021");
  const DisplayObject* bar =
      find(Stage::get(), [](const DisplayObject& object) { return dynamic_cast<const ChoseBottomPanel*>(&object); });
  ASSERT_NE(bar, nullptr);
  std::vector<Rect> lines;
  for (const TextField* label : legibility::labels(*bar)) {
    EXPECT_GE(legibility::shownSize(*label), kFloor) << label->text();
    lines.push_back(legibility::textBox(*label));
  }
  const auto hint = legibility::pictures(*bar, "门派结义2提示");
  ASSERT_EQ(hint.size(), 1u);
  lines.push_back(hint[0]->designBounds());
  ASSERT_EQ(lines.size(), 3u);
  std::ranges::sort(lines, {}, &Rect::y);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i].y, lines[i - 1].bottom()) << "line " << i;
  EXPECT_LT(lines.back().bottom(), GameManager::stageHeight - 2);
}

INSTANTIATE_TEST_SUITE_P(Brotherhood, BrotherhoodFoot, testing::Values("1024x768", "960x640", "2048x1536"));

}  // namespace
