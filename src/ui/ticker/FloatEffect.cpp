/*
 * Flies a carrier sprite, holding the given icon or a default picture, from one point to another.
 * Both flights get the carrier from `launch`, which also sets the timer that discards it and then
 * calls `onEnd`. The tweens are chained by their delays alone, so these must agree with the length
 * given to `launch`.
 */
#include "ui/ticker/FloatEffect.h"

#include <algorithm>

#include "core/GameManager.h"
#include "ui/base/Notice.h"
#include "ui/base/RSprite.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kRise = 200;
constexpr double kHighest = 150;

Ref<RSprite> launch(const FloatEffect::Flight& flight, Duration length) {
  const auto carrier = (flight.container ? flight.container : GameManager::gameBox)->addAt<RSprite>(flight.from);
  if (flight.icon) {
    carrier->addChild(flight.icon, {});
  } else {
    carrier->addImage({}, "assets/images/img/img_assets_effect.png");
  }
  // `onEnd` is copied, as the flight itself is gone when the timer fires.
  carrier->after(length, [carrier = carrier.get(), onEnd = flight.onEnd] {
    carrier->discard();
    if (onEnd) onEnd();
  });
  return carrier;
}

}  // namespace

void FloatEffect::showFloadEffect(Flight flight) {
  if (flight.from.x == 0) flight.from.x = GameManager::windowsWidth / 2.0;
  if (flight.from.y == 0) flight.from.y = GameManager::windowsHeight / 2.0;
  // A fading flight appears and rises from 0.5 to 1 s, flies from 1.5 to 2.5 s and fades from 3.5
  // to 4 s. The other ends on landing.
  const auto carrier = launch(flight, flight.fades ? 4s : 2.5s);
  // It stands where it lands for a second before it fades: over what the screen shows there, it hides it.
  Notice::declare(*carrier);
  carrier->setAlpha(flight.fades ? 0 : 1);
  // From y 500 it rises to 300; from y 300 it stops at 150, not 100.
  carrier->tween(carrier, 0.5s, {.y = std::max(flight.from.y - kRise, kHighest), .alpha = 1}, {.delay = 0.5s});
  carrier->tween(carrier, 1s, {.x = flight.to.x, .y = flight.to.y}, {.delay = 1.5s});
  // Without `fades` the carrier is gone at 2.5 s, before this starts.
  carrier->tween(carrier, 0.5s, {.alpha = 0}, {.delay = 3.5s});
}

void FloatEffect::fly(Flight flight) {
  const auto carrier = launch(flight, 2.5s);
  carrier->tweenFrom(carrier, 0.5s, {.alpha = 0});
  carrier->tween(carrier, 1.5s, {.x = flight.to.x, .y = flight.to.y, .alpha = flight.fades ? 0.4 : 1}, {.delay = 0.5s});
  carrier->tween(carrier, 0.5s, {.alpha = 0}, {.delay = 2s});
}
