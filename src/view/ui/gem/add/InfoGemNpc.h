// One disciple as the inlay tab lists it: line-up place, level, quality and what he wears.
#pragma once

#include "model/tb/Columns.h"

struct InfoGemNpc : RefCounted {
  explicit InfoGemNpc(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"user_npc_id", user_npc_id},
                 {"system_npc_id", system_npc_id},
                 {"user_npc_name", user_npc_name},
                 {"position", position},
                 {"type", type},
                 {"level", level},
                 {"colors", colors},
                 {"exp", exp},
                 {"zhuangbei_num", zhuangbei_num},
                 {"has_gem", has_gem},
                 {"icon_id", icon_id}});
  }

  bool inLineup() const { return position > 0; }

  int user_npc_id = 0;
  int system_npc_id = 0;
  std::string user_npc_name;
  int position = 0;  // Above 0 in the line-up.
  int type = 0;
  int level = 0;
  int colors = 0;
  int exp = 0;
  int zhuangbei_num = 0;  // Pieces worn.
  bool has_gem = false;   // A worn piece holds a gem.
  int icon_id = 0;
};
