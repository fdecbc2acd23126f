// The experience that one disciple level needs.
#pragma once

#include "model/tb/Columns.h"

struct NpcLevelTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_NPC_LEVEL;

  explicit NpcLevelTb(const Value& row) { copyColumns(row, CopyRule::Direct, {{"level", level}, {"exp", exp}}); }

  int level = 0;
  int exp = 0;
};
