// The row events of the market: a row's button raises one, and it bubbles to the market window or the price-control
// dialog, which takes the row from the event's target.
#pragma once

#include "platform/base/Event.h"

struct ExchangeEvent {
  static constexpr EventType<> BUY_GOODS{"buy_goods", true};
  static constexpr EventType<> SELL_GOODS{"sell_goods", true};
  static constexpr EventType<> HANDLE_GOODS{"handle_goods", true};
  static constexpr EventType<> UP_PRICE{"up_price", true};
  static constexpr EventType<> DOWN_PRICE{"down_price", true};
};
