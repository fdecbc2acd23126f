/*
 * Calls onTick every 50 ms while an arrow is held, with the timer, press tracker and count kept in
 * one Hold that the release or the owner's disposal stops.
 */
#include "view/ui/luckyWheel/HoldRepeat.h"

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"
#include "ui/scroll/PressTracker.h"

namespace luckyWheel {

StatePaths buttonPaths(const std::string& name) { return StatePaths::numbered("assets/images/button/" + name); }

namespace {

constexpr auto kTick = 50ms;

struct Hold {
  PressTracker press;
  UniqueHandle ticks;
  int count = 0;
  std::function<void(int)> onTick;
};

}  // namespace

void holdToRepeat(Object& owner, Arg<DisplayObject> arrow, std::function<void(int tick)> onTick) {
  // Shared because the press, tick, release and dispose callbacks outlive this call and must work
  // on the same count and timer.
  const auto hold = std::make_shared<Hold>();
  hold->onTick = std::move(onTick);
  owner.onDispose([hold] {
    hold->press.end();
    hold->ticks.cancel();
  });
  owner.listen(arrow, Mouse::kDown, [&owner, hold] {
    hold->count = 0;
    hold->ticks = owner.every(kTick, [hold] { hold->onTick(++hold->count); });
    hold->press.begin(owner, {}, [hold] {
      hold->press.end();
      hold->ticks.cancel();
      hold->count = 0;
    });
  });
}

}  // namespace luckyWheel
