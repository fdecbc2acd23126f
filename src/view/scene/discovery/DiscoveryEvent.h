// Raises the choices made on an exploration's event panel, for the exploration scene.
#pragma once

#include "platform/base/Object.h"

class DiscoveryEvent : public Object {
 public:
  static constexpr EventType<> EVENT_CHOICE1{"event_choice1"};
  static constexpr EventType<> EVENT_CHOICE2{"event_choice2"};

  static DiscoveryEvent& getInstance() { return singleton<DiscoveryEvent>(); }
};
