// The voyage's exchange event: a row of the ticket exchange was released on. It bubbles to the window, which takes
// the row from the event's target.
#pragma once

#include "platform/base/Event.h"

struct VoyageEvents {
  static constexpr EventType<> EXCHANGE_YUELI{"exchange_yueli", true};
};
