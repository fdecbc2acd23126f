// One tip of the advisor.
#pragma once

#include "model/tb/Columns.h"

struct YuyanTipsTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_YUYAN_TIPS;

  explicit YuyanTipsTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"id", id}, {"desc", desc}, {"level", level}});
  }

  int id = 0;
  std::string desc;  // In server markup.
  int level = 0;
};
