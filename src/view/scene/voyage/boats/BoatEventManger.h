// The one dispatcher of the ship's experience, for the whole run: a ticket addition raises BoatEvent::EVENT_EXP_ADD
// on it.
#pragma once

#include "platform/base/Object.h"

class BoatEventManger : public Object {
 public:
  static BoatEventManger& getInstance() { return singleton<BoatEventManger>(); }
};
