// The two guards must find what a player would meet, and pass what is laid out on purpose.
#include "drive/Guards.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/base/RSprite.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

class Guards : public testing::Test {
 protected:
  void SetUp() override { journey.run("start until=toolkit"); }

  // A plate of a solid colour, drawn where it stands.
  Ref<RSprite> plate(Sprite& parent, const Rect& box, bool input = false) {
    const auto sprite = parent.addAt<RSprite>({box.x, box.y}, input);
    sprite->graphics().fillRect({0, 0, box.width, box.height}, 0x806040);
    return sprite;
  }

  Ref<RSprite> button(Sprite& parent, const Rect& box) {
    const auto control = plate(parent, box, true);
    control->on(Mouse::kClick, [] {});
    return control;
  }

  std::string faults(const drive::GuardReport& report) { return join(report.faults, "\n"); }

  drive::Journey journey;
};

TEST_F(Guards, AControlInAContainerThatTurnsInputOffIsOffForNow) {
  const auto strip = GameManager::gameBox->addAt<RSprite>({100, 100});  // Takes no input, nor lets its children.
  button(*strip, {10, 10, 80, 40});
  button(*GameManager::gameBox, {300, 100, 80, 40});
  // A panel that turns its input off while it shows, as while its coins rain, keeps its controls off for now.
  const auto raining = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  button(*raining, {10, 10, 80, 40});
  raining->setMouseEvent(false);
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.passed, 1);
  EXPECT_EQ(report.off, 2);
}

TEST_F(Guards, ACardThatKeepsItsChildrenFromInputAndAnswersTheTapActsForThem) {
  const auto card = button(*GameManager::gameBox, {100, 100, 200, 100});
  card->setMouseChildren(false);
  button(*card, {20, 20, 80, 40});
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.passed, 2);
}

TEST_F(Guards, ACoveredControlIsNotJudgedAndOneSwitchedOffCountsApart) {
  button(*GameManager::gameBox, {100, 100, 80, 40});
  const auto cover = plate(*GameManager::gameBox, {0, 0, 600, 400}, true);
  cover->on(Mouse::kClick, [] {});
  const auto chosen = button(*GameManager::gameBox, {700, 100, 80, 40});
  chosen->setMouseEvent(false);
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.covered, 1);
  EXPECT_EQ(report.off, 1);
}

TEST_F(Guards, ABareTextOverAControlTakesItsTaps) {
  button(*GameManager::gameBox, {100, 100, 200, 40});
  const auto text = GameManager::gameBox->addAt<TextField>({110, 105});
  text->setText("Tap here");
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 1u) << faults(report);
  EXPECT_PRED2(contains, report.faults[0], "over it takes the tap");
}

TEST_F(Guards, TextsThatDoNotFitAreNamedAndTheRestPass) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 400, 300});
  panel->addLabel({20, 20}, "Fits well", {.size = 20});
  const auto small = plate(*panel, {20, 100, 130, 30});
  small->addLabel({0, 0}, "Far too long for its plate", {.size = 20});
  panel->addLabel({20, 200}, "First line", {.size = 20});
  panel->addLabel({40, 205}, "Second line", {.size = 20});
  panel->addLabel({20, 250}, "Tiny", {.size = 10});
  const drive::GuardReport report = drive::checkLayout();
  const std::string found = faults(report);
  EXPECT_PRED2(contains, found, "\"Far too long for its plate\"");
  EXPECT_PRED2(contains, found, "runs past");
  EXPECT_PRED2(contains, found, "\"First line\"");
  EXPECT_PRED2(contains, found, "lies over");
  EXPECT_PRED2(contains, found, "below the floor");
  EXPECT_FALSE(contains(found, "\"Fits well\"")) << found;
}

TEST_F(Guards, DigitsCutByTheScreensEdgeAreNamedAndACountOnAnIconsCornerPasses) {
  const double right = Stage::get().stageWidth();
  const auto cut = GameManager::gameBox->addAt<CBmpNumEasy>({0, 300}, 123456);
  cut->setX(right - cut->width() / 2);
  const auto icon = button(*GameManager::gameBox, {200, 400, 56, 56});
  const auto count = GameManager::gameBox->addAt<CBmpNumEasy>({0, 0}, 7);
  count->setPosition(icon->x() + icon->width() - count->width() / 2, icon->y() + icon->height() - count->height());
  const drive::GuardReport report = drive::checkLayout();
  ASSERT_EQ(report.faults.size(), 1u) << faults(report);
  EXPECT_PRED2(contains, report.faults[0], "is cut by the edge of the screen");
  EXPECT_EQ(report.passed, 1);
}

TEST_F(Guards, ADialogOverAPanelSetsItsTextsApart) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({20, 20}, "The panel's title", {.size = 24});
  const auto dialog = plate(*GameManager::gameBox, {100, 40, 300, 200});
  dialog->addLabel({20, 20}, "A question over it", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

}  // namespace
