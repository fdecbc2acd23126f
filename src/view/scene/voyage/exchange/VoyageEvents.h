// The voyage's exchange event: a row of the ticket exchange was released on. It bubbles to the window and carries
// the row.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class ItemExchange;

class VoyageEvents : public Event {
 public:
  static constexpr EventType<VoyageEvents> EXCHANGE_YUELI{"exchange_yueli", true};

  Value info;  // Free; no sender fills it yet.
  Weak<ItemExchange> ItemExchangeSelected;
};
