// The ship window's events: the experience panel asks for the level-up (bubbling up its view), and a ticket addition
// announces the record with its new experience on the ship's dispatcher.
#pragma once

#include "platform/base/Event.h"
#include "view/scene/voyage/boats/BoatData.h"

struct BoatEvent {
  static constexpr EventType<> EVENT_LEVEL_UP{"event_level_up", true};
  static constexpr DataEventType<Ref<BoatData>> EVENT_EXP_ADD{"event_exp_add"};
};
