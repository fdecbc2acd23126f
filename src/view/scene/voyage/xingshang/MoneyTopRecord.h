// The wealth ranking as the server sent it ("ShippingService.moneyTop"), shared by the window and its reward dialogs,
// which mark a taken reward in it.
#pragma once

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct MoneyTopRecord : RefCounted {
  static constexpr int kYesterday = 0, kLastWeek = 1;

  explicit MoneyTopRecord(const Value& answer) : content(answer) {}

  // -1 none for this player, 0 waiting, 1 taken; a state the answer leaves out counts as waiting.
  int state(int period) const { return content[period == kYesterday ? "get_reward" : "get_week_reward"].toInt(); }
  void markTaken(int period) { content.set(period == kYesterday ? "get_reward" : "get_week_reward", 1); }

  Value content;
};
