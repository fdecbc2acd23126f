// The tournament hub opens its guessing scene through its port.
#include "app/Wiring.h"
#include "view/scene/fwqWarScene/FwqWarPorts.h"
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"

namespace {

const Wiring kTournamentGuessing([] {
  FwqWarPorts::guessScene.wire([]() -> IScene* { return &FwqWarBetScene::getInstance(); });
});

}  // namespace
