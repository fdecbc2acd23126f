// What the home city asks of the rescue: at the tutorial's invitation point its building opens the invitation.
#include "app/Wiring.h"
#include "view/game/FramePorts.h"
#include "view/scene/rescuegirls/common/BeautyPanelAlert2.h"

namespace {

const Wiring kRescue([] { FramePorts::openRescueInvitation.wire([] { rescuegirls::BeautyPanelAlert2::open(); }); });

}  // namespace
