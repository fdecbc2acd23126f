// A log-out forgets that the pagoda's tokens were loaded: the next login loads them again.
#include "app/Wiring.h"
#include "view/game/FramePorts.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

const Wiring kPagoda([] { FramePorts::resetPagodaMode.wire([] { PagodaScene::pagodaScene = 0; }); });

}  // namespace
