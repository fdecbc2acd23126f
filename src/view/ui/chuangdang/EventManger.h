// Keeps the views of the roaming-boss window in step: whoever changes a boss's record says so here.
#pragma once

#include "platform/base/Object.h"

namespace WulinEvents {
inline constexpr EventType<> EVENT_ITEM_UPDATE{"event_item_update"};
}

class EventManger : public Object {
 public:
  static EventManger& getInstance() { return singleton<EventManger>(); }
};
