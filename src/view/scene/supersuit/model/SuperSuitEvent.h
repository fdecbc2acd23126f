// The events that the furnace's choosers raise from their rows.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "platform/base/Event.h"

struct SuperSuitEvent {
  // A piece of the restore list was chosen.
  static constexpr DataEventType<Ref<InfoForgeMatter>> ITEM_RESTORE_SELECTED{"item_restore_selected", true};
  // The ticks of the training chooser changed.
  static constexpr EventType<> ITEM_SELECTED_CHAGNE{"item_selected_chagne", true};
};
