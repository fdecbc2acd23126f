// One reward, or a group of further drops.
#pragma once

#include "model/tb/Columns.h"

struct DropTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DROP;

  explicit DropTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"id", id}, {"type", type}, {"matter_type", matter_type}, {"para", para}});
  }

  int id = 0;
  int type = 0;         // 1: a single reward; 2 or 3: a group.
  int matter_type = 0;  // Reward kind, see DropTypeTb.
  std::string para;     // Joined by "|": id and count of a reward, or the drop ids of a group.
};
