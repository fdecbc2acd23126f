// What a cell, row or the wheel tells the tab or window it lies in. Each is raised where the player acted and bubbles
// up to the one that listens on itself.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class DisplayObject;

class LuckyEvent : public Event {
 public:
  static constexpr EventType<LuckyEvent> WHEEL_STATUS{"wheel_status", true};
  static constexpr EventType<LuckyEvent> UPDATE_WHEEL_INFO{"update_wheel_info", true};
  static constexpr EventType<LuckyEvent> GET_PACKET_MATTER{"get_packet_matter", true};
  static constexpr EventType<LuckyEvent> SELL_PACKET_MATTER{"sell_packet_matter", true};
  static constexpr EventType<LuckyEvent> BUY_GOODS{"buy_goods", true};
  static constexpr EventType<LuckyEvent> BUY_SELLSGOODS{"buy_sellsgoods", true};

  explicit LuckyEvent(Value info, Weak<DisplayObject> item = {}) : info(std::move(info)), item(std::move(item)) {}

  Value info;
  // The cell that raised it, where the listener answers it.
  Weak<DisplayObject> item;
};
