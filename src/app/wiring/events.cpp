// The operations events window, which the events icon, the "huodong" jump, the forge and the branch quests open.
#include "app/Wiring.h"
#include "view/game/FramePorts.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/ui/activity/Activity.h"

namespace {

const Wiring kEvents([] {
  FramePorts::openEvents.wire([](const Value& jump) { make<Activity>(InfoSystemJump::fromData(jump)); });
});

}  // namespace
