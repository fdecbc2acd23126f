#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "view/ui/forge/forging/ForgingAutoPanel.h"

namespace {

const ForgingAutoPanel* findPanel(const DisplayObject& object) {
  if (const auto* panel = dynamic_cast<const ForgingAutoPanel*>(&object)) return panel;
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite) return nullptr;
  for (const auto& child : sprite->children()) {
    if (const auto* found = findPanel(*child)) return found;
  }
  return nullptr;
}

// The grade, its word, the progress, the arrow, the target grade, its word and the target progress, left to right on
// the step line: the target's stood 5 pixels off each of its places, the current step's word and progress 5 right.
TEST(ForgingAuto, TheStepLineStandsAtItsPlaces) {
  drive::Journey journey;
  journey.run(R"(state {"user_info": {"silver": 900000}}
    start
    open forge
    wait 2s
    tap image:btn_continuous_up
    wait 1s)");
  const ForgingAutoPanel* panel = findPanel(Stage::get());
  ASSERT_TRUE(panel);
  std::vector<double> line;
  const std::function<void(const DisplayObject&, double, double)> collect = [&](const DisplayObject& object, double x,
                                                                                double y) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (sprite && object.y() + y != 95) {
      for (const auto& child : sprite->children()) collect(*child, x + object.x(), y + object.y());
    }
    if (object.y() + y == 95 && object.visible()) line.push_back(object.x() + x);
  };
  for (const auto& child : panel->children()) {
    if (const auto* body = dynamic_cast<const Sprite*>(child.get())) {
      for (const auto& part : body->children()) collect(*part, 0, 0);
    }
  }
  std::ranges::sort(line);
  EXPECT_EQ(line, (std::vector<double>{120, 160, 210, 270, 330, 380, 430}));
}

}  // namespace
