// One level of one divine furnace.
#pragma once

#include "model/tb/Columns.h"

struct FurnaceTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_FURNACE;

  explicit FurnaceTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"furnace_id", furnace_id}, {"name", name}, {"node", node}, {"level", level}, {"need_exp", need_exp}});
  }

  int furnace_id = 0;
  std::string name;
  int node = 0;  // The furnace; all its levels share it.
  int level = 0;
  int need_exp = 0;  // Total experience at which the level begins.
};
