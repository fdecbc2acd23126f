// The arena's purchase of challenges that a refused challenge offers.
#include "app/Wiring.h"
#include "view/ResultCodes.h"
#include "view/ui/arena/ArenaUI.h"

namespace {

const Wiring kArena([] { ResultCodes::buyArenaChallenges.wire([] { ArenaUI::getInstance().addLastOKFun(); }); });

}  // namespace
