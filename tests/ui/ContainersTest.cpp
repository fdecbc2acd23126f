/*
 * Drives drag and drop, masks, countdowns and a drawn sector through the stage and the loop. A
 * test puts widgets on the fixture's screen, sends pointer events or moves the stepped clock on
 * with Loop::advance, then reads the outcome from the widgets and from counters that its callbacks
 * raise.
 */
#include <functional>

#include "core/GameManager.h"
#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/DisplayTest.h"
#include "ui/base/PCountdown.h"
#include "ui/base/PMaskScreen.h"
#include "ui/rtools/Display.h"

namespace {

using ContainersTest = DisplayTest;

// Takes drops of type "hero" only. The fill gives it a 100 by 100 area to be hit, and a dragged
// value that is not an int makes the cast throw std::bad_any_cast.
class Slot : public RSprite {
 public:
  Slot() {
    graphics().fillRect({0, 0, 100, 100}, 0);
    dragTypeList = {"hero"};
    setReceiveDrag(true);
  }
  void receivedDragData(const std::string&, const std::any& data) override { received = std::any_cast<int>(data); }

  int received = 0;
};

TEST_F(ContainersTest, ADropGoesToTheAcceptingTargetAndAnyOtherFliesBack) {
  const auto slot = screen->addAt<Slot>({300, 300});
  // Leaves the pointer pressed over the slot, so the caller has to release it. The ghost is found
  // as the last child of gameBox.
  const auto dragOverSlot = [&](const char* type) {
    Stage::get().pointerPressed({10, 10});
    screen->setDragData({5, 5}, make<BitmapData>(120, 60), type, 7);
    Stage::get().pointerMoved({350, 350});
    return GameManager::gameBox->children().back();
  };

  auto ghost = dragOverSlot("item");
  EXPECT_NEAR(ghost->x(), 350 - 109.2, 1e-6);
  EXPECT_DOUBLE_EQ(ghost->alpha(), 0.7);
  Stage::get().pointerReleased({350, 350});
  // The flight back ends between 550 and 650 ms: the ghost is still up at the first moment and has
  // left its parent at the second.
  Loop::advance(550ms);
  screen->setDragData({}, make<BitmapData>(1, 1), "hero", 8);  // Ignored while the ghost flies.
  EXPECT_EQ(GameManager::gameBox->numChildren(), 2);
  Loop::advance(100ms);
  EXPECT_EQ(ghost->position(), Point(5, 5));
  EXPECT_FALSE(ghost->parent());
  EXPECT_EQ(slot->received, 0);

  ghost = dragOverSlot("hero");
  EXPECT_EQ(ghost->alpha(), 1);
  Stage::get().pointerReleased({350, 350});
  EXPECT_EQ(slot->received, 7);
  EXPECT_FALSE(ghost->parent());
}

TEST_F(ContainersTest, ListenersSurviveEmptyingButNotDisposal) {
  int taps = 0;
  screen->on(Mouse::kClick, [&] { ++taps; });
  screen->disposeChildren();
  screen->addChild(RTools::getAlphaSprite(true));
  tap({5, 5});
  EXPECT_EQ(taps, 1);
  screen->dispose();
  // The disposal took the earlier sprite too. With a new one under the tap, the count stays at 1
  // because the listener is gone, not because nothing was hit.
  screen->addChild(RTools::getAlphaSprite(true));
  tap({5, 5});
  EXPECT_EQ(taps, 1);
}

TEST_F(ContainersTest, AHoleInTheMaskPassesAPressOnlyWithoutCatchAll) {
  int taps = 0;
  screen->listen(screen->addChild(RTools::getAlphaSprite(true)), Mouse::kClick, [&] { ++taps; });
  // The mask that catches everything has to come first, while the count is still 0. With the
  // other, (10,10) is held and (120,120), inside the hole from 100 to 150, gets through.
  for (const bool catchAll : {true, false}) {
    const auto mask = screen->add<PMaskScreen>(std::vector{Rect(100, 100, 50, 50)}, catchAll);
    tap({10, 10});
    tap({120, 120});
    EXPECT_EQ(taps, catchAll ? 0 : 1);
    mask->discard();
  }
}

TEST_F(ContainersTest, ACountdownEndsOnceAndARestartFromItsEndCanBeStopped) {
  const auto clock = screen->addLabel({}, "");
  int ends = 0;
  // Declared ahead of the call because the end callback restarts the countdown through it. Five
  // seconds run out, the callback sets 3, and the sixth second leaves 00:00:02.
  Ref<PCountdown> countdown;
  countdown = PCountdown::run(*screen, 5, clock, [&] {
    EXPECT_EQ(clock->text(), "00:00:00");
    ++ends;
    countdown->setTime(3);
  });
  EXPECT_EQ(clock->text(), "00:00:05");
  Loop::advance(6s);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clock->text(), "00:00:02");
  countdown->stop();
  Loop::advance(10s);
  // Started again so that the disposal, not the stop above, is what has to silence it.
  countdown->start();
  screen->dispose();
  Loop::advance(10s);
  EXPECT_EQ(ends, 1);
}

TEST_F(ContainersTest, ACountdownThatAsksAgainAsksAServerThatKeepsSayingZeroOnceASecond) {
  const auto clock = screen->addLabel({}, "");
  int asks = 0;
  Ref<PCountdown> countdown;
  // The server's answer comes in a later turn and gives the next time, which stays 0.
  std::function<void(int)> answer = [&](int seconds) {
    countdown = PCountdown::askAgain(*screen, seconds, clock, [&] { screen->after(0ms, [&] { ++asks, answer(0); }); });
  };
  answer(2);
  EXPECT_EQ(clock->text(), "00:00:02");
  Loop::advance(1s);
  EXPECT_EQ(asks, 0);
  Loop::advance(6s);
  // The first ask is due after 2 of the 7 seconds, then about one a second. Without that pace an
  // answer of 0 would lead to a new ask in turn after turn.
  EXPECT_GE(asks, 4);
  EXPECT_LE(asks, 6);
  EXPECT_EQ(clock->text(), "00:00:00");
  screen->dispose();  // The screen closes while an ask is under way.
  const int before = asks;
  Loop::advance(10s);
  EXPECT_EQ(asks, before);
  EXPECT_FALSE(countdown->isRunning());
}

TEST_F(ContainersTest, ASectorSweepsClockwiseFromTheTop) {
  RTools::drawSector(screen->graphics(), 0, 0, 100, 100);
  // With y pointing down, clockwise from the top, (60,-60) lies at 45 degrees and (90,10) at about
  // 96, both within the sweep; (60,60) at 135 and (-10,-60) at about 351 lie outside it.
  EXPECT_TRUE(screen->graphics().contains({60, -60}));
  EXPECT_TRUE(screen->graphics().contains({90, 10}));
  EXPECT_FALSE(screen->graphics().contains({60, 60}));
  EXPECT_FALSE(screen->graphics().contains({-10, -60}));
}

}  // namespace
