// One kind of fish of alliance fishing.
#pragma once

#include "model/tb/Columns.h"

struct FishTb : RefCounted {
  // Looked up by "id"; finding fish by alliance_level or user_level takes a query.
  static constexpr Table kTable = TbResourceManager::TB_FISH;

  explicit FishTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name},
                 {"icon", icon},
                 {"drop_id", drop_id},
                 {"alliance_level", alliance_level},
                 {"user_level", user_level},
                 {"colors", colors},
                 {"desc", desc}});
  }

  int id = 0;
  std::string name;
  int icon = 0;
  // Stays text because a list such as "12|15" is no single number; split it before looking up each
  // DropTb.
  std::string drop_id;  // Drop ids joined by "|".
  int alliance_level = 0;
  int user_level = 0;
  int colors = 0;
  std::string desc;
};
