/*
 * Jolts an object on each tick of a timer and tweens it back home before the next; the last tick
 * only sets it home and reports completion.
 */
#include "ui/effects/RShake.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double kReturnShare = 0.999;  // Of one period, so that the way back is over before the next jolt.

}  // namespace

void RShake::shakeObj(Arg<DisplayObject> object, Duration time, double rate, int largestOffset, Action onComplete,
                      bool shakeX) {
  DisplayObject& target = *object;
  const Point home{std::trunc(target.x()), std::trunc(target.y())};
  const Duration period = 1000ms / std::max(rate, 1.0);
  // 500 ms at a rate of 20 gives 10 ticks of 50 ms, so nine jolts. At least one tick remains, so
  // `onComplete` is still called for a very short time.
  const int ticks = std::max(static_cast<int>(time.count() * rate / 1000), 1);
  target.every(
      period,
      [=, &target, ticksLeft = ticks]() mutable {
        // Ends the way back first, so that it cannot pull against the position set below.
        Tween::kill(target);
        if (--ticksLeft == 0) {
          target.setPosition(home);
          if (onComplete) onComplete();
          return;
        }
        if (shakeX) target.setX(home.x + Random::real() * largestOffset);
        target.setY(home.y + Random::real() * largestOffset);
        target.tween(target, period * kReturnShare, {.x = home.x, .y = home.y});
      },
      ticks);
}
