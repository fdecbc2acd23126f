// The world boss's report of its last battle, which the timed events open.
#include "app/Wiring.h"
#include "view/scene/worldboss/report/BossReport.h"
#include "view/ui/timeActivity/TimedEventPorts.h"

namespace {

const Wiring kWorldBoss([] { TimedEventPorts::openBossReport.wire(BossReport::open); });

}  // namespace
