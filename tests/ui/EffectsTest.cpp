/*
 * Plays the timed effects by stepping time with Loop::advance, so that a position, scale or colour
 * can be read at a chosen instant. The effects work on objects of the DisplayTest screen or, for
 * the banner, inside GameManager::notMouseBox. Each test starts an effect, reads it near its
 * turning points and then checks what it leaves behind.
 */
#include "core/GameManager.h"
#include "platform/base/Loop.h"
#include "support/DisplayTest.h"
#include "ui/effects/CTextFlicker.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/effects/PMovieChangeObjectList.h"
#include "ui/effects/RShake.h"
#include "ui/effects/RUpgradeMC.h"

namespace {

using EffectsTest = DisplayTest;

TEST_F(EffectsTest, TheLevelBannerOvershootsStandsAndLeaves) {
  RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, 5);
  const auto banner = GameManager::notMouseBox->childAt(0).as<Sprite>()->childAt(0).as<Sprite>();
  EXPECT_EQ(banner->childAt(1)->x(), 116);
  Loop::advance(500ms);
  EXPECT_LT(banner->scaleX(), 1);
  Loop::advance(3250ms);
  EXPECT_EQ(banner->matrix(), Matrix());
  Loop::advance(450ms);
  EXPECT_EQ(GameManager::notMouseBox->numChildren(), 0);
}

TEST_F(EffectsTest, MovementsEndAtHomeAndReportOnce) {
  int ends = 0;
  const auto arrow = screen->add<RSprite>(), die = screen->addAt<RSprite>({10.5, 20.5});
  make<PJumpUpDown>(arrow, 50, 50, 10, 0, 500ms, 2, [&] { ++ends; })->startMove();
  RShake::shakeObj(die, 500ms, 50, 20, [&] { ++ends; });
  Loop::advance(499ms);
  EXPECT_EQ(ends, 0);
  // The arrow reaches 10 to the right of its home at 50 by 500 ms, then swings through to 40 on
  // the left.
  EXPECT_NEAR(arrow->x(), 60, 0.2);
  Loop::advance(450ms);
  EXPECT_NEAR(arrow->x(), 40, 2);
  Loop::advance(2s);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(arrow->position(), Point(50, 50));
  // Home is a whole pixel: the die placed at 10.5, 20.5 comes to rest at 10, 20.
  EXPECT_EQ(die->position(), Point(10, 20));
}

TEST_F(EffectsTest, ASecondFlickerStillGivesTheFieldItsOwnColourBack) {
  const auto amount = screen->addLabel({}, "5", {.color = 1});
  CTextFlicker::start(amount, 2);
  CTextFlicker::start(amount, 3);
  std::string colors;
  for (int step = 0; step < 12; ++step, Loop::advance(200ms)) colors += std::to_string(amount->format().color);
  // Five flashes of the later colour 3, then 1 stays. The second start must not take the first
  // one's 2 for the field's own colour.
  EXPECT_EQ(colors, "313131313111");
}

TEST_F(EffectsTest, ACycleStartedTwiceStepsOnce) {
  const std::vector<Ref<DisplayObject>> objects{make<Sprite>(), make<Sprite>(), make<Sprite>()};
  const auto cycle = screen->add<PMovieChangeObjectList>(objects);
  cycle->start();
  cycle->start();
  Loop::advance(800ms);
  cycle->stop();
  Loop::advance(1s);
  EXPECT_TRUE(!objects[0]->visible() && objects[1]->visible() && !objects[2]->visible());
}

}  // namespace
