// The texts of one achievement.
#pragma once

#include "model/tb/Columns.h"

// Copies three text columns once, at construction; the column `name` lands in `dataName`, and
// `g_type` stays text.
struct AchievementDataTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_ACHIEVENMENT;

  explicit AchievementDataTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"name", dataName}, {"desc", desc}, {"g_type", g_type}});
  }

  std::string dataName;
  std::string desc;
  std::string g_type;
};
