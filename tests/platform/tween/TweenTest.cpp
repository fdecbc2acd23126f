/*
 * Checks how tweens run, compete and end, and how a RestingPose shows objects where their
 * movements will leave them. Time passes only through Loop::advance, so values halfway through a
 * tween can be compared with exact numbers. A RestingPose works by its lifetime: building it moves
 * the objects to rest, and its end puts them back, which is why the tests open a scope around it.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "platform/base/Loop.h"
#include "platform/display/Sprite.h"
#include "platform/tween/RestingPose.h"

namespace {

TEST(Tween, EasesOutByDefaultAfterItsDelayAndCompletesOnce) {
  const auto sprite = make<Sprite>();
  int completions = 0;
  sprite->tween(sprite, 1s, {.x = 100, .autoAlpha = 0}, {.delay = 0.5s, .onComplete = [&] { ++completions; }});
  Loop::advance(1s);
  // After 1 s the delay of 0.5 s leaves the tween half done; easing out quadratically gives 1 -
  // 0.5 * 0.5 = 0.75 of the way to 100.
  EXPECT_NEAR(sprite->x(), 75, 0.01);
  EXPECT_TRUE(sprite->visible());
  Loop::advance(2s);
  EXPECT_EQ(sprite->x(), 100);
  EXPECT_FALSE(sprite->visible());
  EXPECT_EQ(completions, 1);
}

TEST(Tween, ANewTweenTakesOverOnlyItsOwnProperties) {
  const auto sprite = make<Sprite>();
  bool outdoneCompleted = false;
  sprite->tween(sprite, 2s, {.x = 100, .y = 100});
  sprite->tween(sprite, 2s, {.alpha = 0}, {.onComplete = [&] { outdoneCompleted = true; }});
  // Takes x from the first tween and alpha from the second. The first still brings y to 100, while
  // the second has nothing left to move and must not report completion.
  sprite->tween(sprite, 1s, {.x = -50, .alpha = 0.5});
  Loop::advance(3s);
  EXPECT_EQ(sprite->position(), Point(-50, 100));
  EXPECT_EQ(sprite->alpha(), 0.5);
  EXPECT_FALSE(outdoneCompleted);
}

TEST(Tween, RunsFromValuesBackAndForthAndThroughPoints) {
  const auto sprite = make<Sprite>();
  sprite->tweenFrom(sprite, 1s, {.scale = 3}, {.repeat = 1, .yoyo = true});
  sprite->tween(sprite, 2s, {.x = 200, .y = 0}, {.ease = Ease::Linear, .through = {{100, -80}}});
  // The starting value of tweenFrom applies at once, before the loop has advanced.
  EXPECT_EQ(sprite->scaleY(), 3);
  // One second ends the first run of the scale, 3 to 1, and is half of the path, where the point
  // (100, -80) lies. The next second runs the scale back to 3.
  Loop::advance(1s);
  EXPECT_NEAR(sprite->scaleY(), 1, 0.01);
  EXPECT_NEAR(sprite->y(), -80, 0.01);
  Loop::advance(1s);
  EXPECT_EQ(sprite->scaleY(), 3);
  EXPECT_FALSE(Tween::isTweening(sprite));
}

TEST(Tween, EndsWithItsOwnerOrItsTarget) {
  const auto owner = make<Object>();
  const auto kept = make<Sprite>();
  int completions = 0;
  owner->tween(kept, 1s, {.x = 100}, {.onComplete = [&] { ++completions; }});
  // Nothing but this call holds the new sprite, so the target goes while its owner, kept, lives
  // on.
  kept->tween(make<Sprite>(), 1s, {.x = 100}, {.onComplete = [&] { ++completions; }});
  owner->dispose();
  Loop::advance(2s);
  EXPECT_EQ(kept->x(), 0);
  EXPECT_EQ(completions, 0);
}

TEST(RestingPose, SetsWhatTweensAndSpringsMoveAtRestAndPutsItBack) {
  const auto faded = make<Sprite>();
  const auto sprung = make<Sprite>();
  const auto held = make<Sprite>();
  faded->tween(faded, 1s, {.x = 100, .autoAlpha = 0});
  sprung->setPosition(5, 5);
  RestingPose::settlesAt(*sprung, Point(40, 60));
  held->setPosition(7, 7);
  RestingPose::settlesAt(*held, Point(1, 1));
  // Passing nullopt withdraws the place declared just before, so held stays at (7, 7) and does not
  // count as settling.
  RestingPose::settlesAt(*held, std::nullopt);
  Loop::advance(0.5s);
  const Point fadedWas = faded->position();
  {
    const RestingPose atRest;
    EXPECT_EQ(faded->x(), 100);
    EXPECT_FALSE(faded->visible());
    EXPECT_EQ(sprung->position(), Point(40, 60));
    EXPECT_EQ(held->position(), Point(7, 7));
  }
  EXPECT_TRUE(RestingPose::isSettling(*sprung));
  EXPECT_FALSE(RestingPose::isSettling(*held));
  EXPECT_EQ(faded->position(), fadedWas);
  EXPECT_TRUE(faded->visible());
  EXPECT_EQ(sprung->position(), Point(5, 5));
}

TEST(RestingPose, LaysWhatDeclaresItsLayFromWhereAllElseRestsAndPutsItBack) {
  const auto panned = make<Sprite>();
  const auto name = panned->add<Sprite>();
  name->setPosition(5, 5);
  panned->tween(panned, 1s, {.x = -300});
  Loop::advance(0.5s);
  const double pannedWas = panned->x();
  double seen = 0;
  RestingPose::laidBy(*name, [&] {
    // Reads -300 only if the tweened parent is already at rest when this runs; the name then lands
    // at 300, which cancels the pan.
    seen = panned->x();
    name->setPosition(-panned->x(), 9);
  });
  {
    const RestingPose atRest;
    EXPECT_EQ(seen, -300);
    EXPECT_EQ(name->position(), Point(300, 9));
  }
  EXPECT_EQ(name->position(), Point(5, 5));
  EXPECT_EQ(panned->x(), pannedWas);
  RestingPose::laidBy(*name, nullptr);
  seen = 0;
  // The pan is still under way, so a callback left in place would set seen to -300 again.
  const RestingPose again;
  EXPECT_EQ(seen, 0);
}

TEST(RestingPose, ForgetsAnObjectThatIsGone) {
  int lays = 0;
  {
    const auto gone = make<Sprite>();
    RestingPose::settlesAt(*gone, Point(40, 60));
    RestingPose::laidBy(*gone, [&] { ++lays; });
  }
  RefCounted::collect();  // As the loop does between turns.
  const auto next = make<Sprite>();
  const RestingPose atRest;
  // Should the new sprite get the memory of the old one, an entry left under that address would
  // move it to (40, 60).
  EXPECT_EQ(next->position(), Point(0, 0));
  EXPECT_EQ(lays, 0);
}

}  // namespace
