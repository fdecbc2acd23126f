// One hill of the pet valley as the valley's entry answer lists it.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct AnimalBtnData : RefCounted {
  // The placeholder that a hill button holds until data arrives: its automatic choice is open.
  AnimalBtnData() = default;
  explicit AnimalBtnData(const Value& hill);

  int uid = 0;
  int hill_id = 0;
  int in_find = 0;  // Above 0 while an exploration of the hill is under way.
  int now_group = 0;
  int now_event = 0;  // The exploration event waiting on the hill.
  int now_event_count = 0;
  int need_event_count = 0;
  int next_npc_event = 0;
  int fight_npc_count = 0;
  int is_finish = 1;  // Above 0: the hill may be searched automatically.
  std::string hill_name;
  Value all_drop;     // What an automatic search may yield.
  int find_auto = 0;  // Above 0: an automatic search runs or waits to be collected.
  Value find_drop;    // What the finished automatic search yielded.
  int find_auto_left = 0;
};
