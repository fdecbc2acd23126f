// What start-up asks of the scene frame's overlays.
#include "app/StartPorts.h"
#include "app/Wiring.h"
#include "view/game/overlays/SMouseCursor.h"

namespace {

const Wiring kFrame([] { StartPorts::startTapEffect.wire([] { SMouseCursor::getInstance().setUp(); }); });

}  // namespace
