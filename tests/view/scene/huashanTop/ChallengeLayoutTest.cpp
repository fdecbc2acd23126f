/*
 * Opens the ladder's challenge window and its cool-down panel on a running stage and compares the
 * boxes of what they show. all() finds objects by type and boxes() finds pictures by name, both
 * below a given root, so that the rest of the stage does not count. Positions are compared in
 * design measure, which lets one set of rules serve every screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Journey.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/huashanTop/ItemPkPlayer.h"
#include "view/scene/huashanTop/NewBotPanel.h"
#include "view/scene/huashanTop/PkAlertObj.h"

namespace {

// Walks the tree depth first and tests the object itself before its children, so the root can be
// among the finds. The pointers are borrowed from the display tree and must not outlive the
// journey that shows it.
template <class Found>
void collect(const DisplayObject& object, std::vector<const Found*>& found) {
  if (const auto* item = dynamic_cast<const Found*>(&object)) found.push_back(item);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collect(*child, found);
  }
}

template <class Found>
std::vector<const Found*> all(const DisplayObject& root) {
  std::vector<const Found*> found;
  collect(root, found);
  return found;
}

std::vector<Rect> boxes(const DisplayObject& root, std::string_view image) {
  std::vector<Rect> found;
  for (const DisplayObject* picture : legibility::pictures(root, image)) found.push_back(picture->designBounds());
  return found;
}

// Each side's power ran into its front fighter's level, and the back fighters' plates lay half under the emblem and
// the fight button; a long name ran past the foot of its plate.
void checkChallenge(const std::string& screen) {
  SCOPED_TRACE(screen);
  drive::Journey journey;
  journey.run("start screen=" + screen + "\nopen huashantop\nwait 4s\ntap \"Scholar Pei\"\nwait 3s");
  const auto windows = all<PkAlertObj>(Stage::get());
  ASSERT_EQ(windows.size(), 1u);
  const PkAlertObj& window = *windows[0];
  const auto middle = boxes(window, "battle/VS");
  const auto fight = boxes(window, "battle/btn_pk");
  const auto plates = boxes(window, "battle/bg_name");
  const auto powers = boxes(window, "battle/bg_power");
  auto steps = boxes(window, "battle/btn_prev");
  for (const Rect& next : boxes(window, "battle/btn_next")) steps.push_back(next);
  // The counts are asserted before middle[0] and fight[0] are read; a missing picture ends the
  // check here instead of reading past an empty list.
  ASSERT_EQ(middle.size(), 1u);
  ASSERT_EQ(fight.size(), 1u);
  ASSERT_EQ(plates.size(), 6u);
  ASSERT_EQ(powers.size(), 2u);
  ASSERT_EQ(steps.size(), 2u);
  for (const Rect& plate : plates) {
    EXPECT_FALSE(plate.intersects(middle[0]));
    EXPECT_FALSE(plate.intersects(fight[0]));
  }
  // Empty labels are passed over, and each other text has to lie within one of the six plates. The
  // count at the end keeps the loop from passing with no names shown.
  int names = 0;
  for (const TextField* label : legibility::labels(window)) {
    if (label->text().empty()) continue;
    const Rect text = legibility::textBox(*label);
    bool onPlate = false;
    for (const Rect& plate : plates) onPlate = onPlate || legibility::within(text, plate);
    EXPECT_TRUE(onPlate) << label->text();
    ++names;
  }
  EXPECT_EQ(names, 6);
  int levels = 0;
  // Powers and levels are drawn by the same digit class, so place tells them apart: digits within
  // a power plate are a power. A power that ran out of its plate would be counted as a level and
  // break the total of six.
  for (const CBmpNumEasy* digits : all<CBmpNumEasy>(window)) {
    const Rect box = digits->designBounds();
    bool isPower = false;
    for (const Rect& power : powers) isPower = isPower || legibility::within(box, power);
    if (isPower) continue;
    ++levels;
    for (const Rect& power : powers) EXPECT_FALSE(box.intersects(power)) << digits->text();
    EXPECT_FALSE(box.intersects(middle[0])) << digits->text();
  }
  EXPECT_EQ(levels, 6);
  for (const Rect& step : steps) {
    for (const Rect& power : powers) EXPECT_FALSE(step.intersects(power));
  }
}

TEST(LadderChallenge, FightersPowerAndButtonsStandApart) {
  // A failed ASSERT leaves just the one call, so the other screens are still checked, and the
  // trace names the screen that failed.
  checkChallenge("960x640");
  checkChallenge("1024x768");
  checkChallenge("2048x1536");
}

// In a cool-down with hours the clear button covered the end of the clock.
TEST(LadderChallenge, TheClearButtonStandsAfterTheLongestClock) {
  drive::Journey journey;
  // 35999 seconds are 09:59:59. The clock runs down during the wait, so the seconds are left out
  // of the text looked for.
  journey.run(
      "state {\"ladder\": {\"cd_time\": 35999, \"is_cd\": 2}}\nstart\nopen huashantop\nwait 4s\nsee \"09:59:\"");
  const auto panels = all<NewBotPanel>(Stage::get());
  ASSERT_EQ(panels.size(), 1u);
  const auto clear = boxes(*panels[0], "btn_cd1");
  ASSERT_EQ(clear.size(), 1u);
  int clocks = 0;
  for (const CBmpNumEasy* digits : all<CBmpNumEasy>(*panels[0])) {
    // The panel may show other digits as well; the colon marks the clock, and the count below
    // makes sure that one was found.
    if (digits->text().find(':') == std::string::npos) continue;
    ++clocks;
    EXPECT_LT(digits->designBounds().right(), clear[0].x) << digits->text();
  }
  EXPECT_EQ(clocks, 1);
}

}  // namespace
