// What the valley hands the hill exploration, and the exploration hands its battle and takes back from it.
#pragma once

#include "platform/data/Value.h"

struct PetScenePostData {
  static PetScenePostData fromValue(const Value& data);
  Value toValue() const;

  int hill_id = 0;
  int leave_num = 0;  // Explorations that may still be started today.
  int event_id = 0;   // An event waiting on the hill; opened at once, then 0.
  int curr_point = 0;
  int now_group = 0;
  int in_find = 0;          // 0 none under way, above 0 under way, -1 back from a lost fight's full replay.
  int fight_npc_count = 0;  // Fights passed, out of ten.
};
