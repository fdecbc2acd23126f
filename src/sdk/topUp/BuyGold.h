// The one way into buying gold. The edition decides where the purchase happens; the gold itself comes only with the
// game server's push.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Job.h"

namespace BuyGold {

// Raised on the player model before anything shows, so that open panels can make room.
inline constexpr EventType<> EVENT_SHOW_BUYGOLD{"event_show_buyGold"};

// `jumpBack` runs if the player closes the offer dialog.
void open(Action jumpBack = {});

}  // namespace BuyGold
