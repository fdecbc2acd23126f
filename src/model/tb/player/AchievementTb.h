// One title that a player can wear.
#pragma once

#include "model/tb/Columns.h"

struct AchievementTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_ACHIEVEMENT;

  explicit AchievementTb(const Value& row) { copyColumns(row, CopyRule::Direct, {{"title_name", achievement}}); }

  std::string achievement;
};
