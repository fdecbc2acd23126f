/*
 * Converts the record to and from a Value object under the same keys in both directions; a field
 * added to the struct has to be added to both functions, or it is lost on the way between the
 * scenes.
 */
#include "view/scene/discovery/PetScenePostData.h"

PetScenePostData PetScenePostData::fromValue(const Value& data) {
  return {.hill_id = data["hill_id"].toInt(),
          .leave_num = data["leave_num"].toInt(),
          .event_id = data["event_id"].toInt(),
          .curr_point = data["curr_point"].toInt(),
          .now_group = data["now_group"].toInt(),
          .in_find = data["in_find"].toInt(),
          .fight_npc_count = data["fight_npc_count"].toInt()};
}

Value PetScenePostData::toValue() const {
  return Value::object({{"hill_id", hill_id},
                        {"leave_num", leave_num},
                        {"event_id", event_id},
                        {"curr_point", curr_point},
                        {"now_group", now_group},
                        {"in_find", in_find},
                        {"fight_npc_count", fight_npc_count}});
}
