// The word ("user", "matter", "skill", ...) of one reward kind.
#pragma once

#include "model/tb/Columns.h"

struct DropTypeTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DROP_TYPE;

  explicit DropTypeTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"matter_type", matter_type}, {"show_type", show_type}});
  }

  int matter_type = 0;
  std::string show_type;
};
