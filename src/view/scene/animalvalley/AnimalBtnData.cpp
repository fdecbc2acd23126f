/*
 * Copies one hill record from the server's answer field by field, converting numbers and the name
 * and keeping both drop lists as raw values.
 */
#include "view/scene/animalvalley/AnimalBtnData.h"

// A hill made without a record keeps the defaults of the header instead, with is_finish at 1 and
// find_auto at 0.
AnimalBtnData::AnimalBtnData(const Value& hill)
    : uid(hill["uid"].toInt()),
      hill_id(hill["hill_id"].toInt()),
      in_find(hill["in_find"].toInt()),
      now_group(hill["now_group"].toInt()),
      now_event(hill["now_event"].toInt()),
      now_event_count(hill["now_event_count"].toInt()),
      need_event_count(hill["need_event_count"].toInt()),
      next_npc_event(hill["next_npc_event"].toInt()),
      fight_npc_count(hill["fight_npc_count"].toInt()),
      is_finish(hill["is_finish"].toInt()),
      hill_name(hill["hill_name"].toString()),
      all_drop(hill["all_drop"]),
      // The server leaves the key out only for a hill that is being searched automatically.
      find_auto(hill["find_auto"].toInt(1)),
      find_drop(hill["find_drop"]),
      find_auto_left(hill["find_auto_left"].toInt()) {}
