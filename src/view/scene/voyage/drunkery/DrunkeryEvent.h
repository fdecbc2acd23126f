// The tavern's event: a goods card asks to share its price. It bubbles to the window, which takes the card from its
// target.
#pragma once

#include "platform/base/Event.h"

struct DrunkeryEvent {
  static constexpr EventType<> EVENT_SHARE{"event_share", true};
};
