// One disciple of the back hill that the brotherhood may take, as the recommendation lists him.
#pragma once

#include "model/tb/Columns.h"

struct InfoMPJYNpc {
  explicit InfoMPJYNpc(const Value& entry) {
    copyColumns(entry, CopyRule::Present,
                {{"id", id},
                 {"system_npc_id", sys_id},
                 {"user_npc_name", name},
                 {"level", level},
                 {"colors", colors},
                 {"exp_add", exp_add}});
  }

  int id = 0;
  int sys_id = 0;  // The template: disciples of one template are one kind.
  std::string name;
  int level = 0;
  int colors = 0;   // 5 is orange, 6 red.
  int exp_add = 0;  // The brotherhood points he earns.
};
