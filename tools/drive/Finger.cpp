#include "drive/Finger.h"

#include <algorithm>
#include <random>

#include "drive/Guards.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"

namespace drive {
namespace {

constexpr Duration kMovePeriod = 20ms;
constexpr double kDragShare = 0.15;
constexpr double kLongestMonkeyDrag = 400;
constexpr int kAimingTries = 30;
// About seventy seconds of the clock. No cover, battle or talk holds the screen so long with nothing to tap.
constexpr int kMostGesturesStuck = 200;

}  // namespace

void tap(Point at, Duration held) {
  Stage::get().pointerPressed(at);
  Loop::advance(held);
  Stage::get().pointerReleased(at);
  Loop::settle();
}

void drag(Point from, Point to, Duration time, Duration hold) {
  Stage::get().pointerPressed(from);
  if (hold > 0ms) Loop::advance(hold);
  const int moves = std::max(1, static_cast<int>(time / kMovePeriod));
  for (int i = 1; i <= moves; ++i) {
    Loop::advance(time / moves);
    Stage::get().pointerMoved(from + (to - from) * (static_cast<double>(i) / moves));
  }
  Stage::get().pointerReleased(to);
  Loop::settle();
}

void monkey(int gestures, uint64_t seed, const std::function<void()>& check) {
  // Its own source, so that it does not shift the client's random numbers.
  std::mt19937_64 engine(seed);
  const auto chance = [&] { return std::generate_canonical<double, 32>(engine); };
  Stage& stage = Stage::get();
  int stuck = 0;

  for (int i = 0; i < gestures && !Loop::hasQuit(); ++i) {
    std::vector<Sight> sights = visibleObjects();
    std::erase_if(sights, [&](const Sight& sight) { return sight.object == &stage || !takesInput(*sight.object); });
    // A screen that nothing on it can leave is a dead end for the player, even if nothing has failed.
    stuck = sights.empty() ? stuck + 1 : 0;
    if (stuck == kMostGesturesStuck) {
      throw StepFailure(concat("after gesture ", i + 1, ", nothing on the screen has taken input for ", stuck,
                               " gestures: the player cannot go on"));
    }
    Point at(chance() * stage.stageWidth(), chance() * stage.stageHeight());
    for (int tries = 0; tries < kAimingTries && !sights.empty(); ++tries) {
      const Sight& sight = sights[engine() % sights.size()];
      const Point point(sight.bounds.x + chance() * sight.bounds.width,
                        sight.bounds.y + chance() * sight.bounds.height);
      const DisplayObject& taker = stage.targetAt(point);
      if (&taker != sight.object && !(sight.object->asSprite() && sight.object->asSprite()->contains(taker))) continue;
      at = point;
      break;
    }
    if (chance() < kDragShare) {
      drag(at, at + Point(chance() * 2 - 1, chance() * 2 - 1) * kLongestMonkeyDrag, 200ms);
    } else {
      tap(at);
    }
    Loop::advance(Duration(chance() * 600));
    check();
  }
}

}  // namespace drive
