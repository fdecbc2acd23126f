// The gold that must be bought to reach one VIP level.
#pragma once

#include "model/tb/Columns.h"

struct VIPConditionTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_VIP_CONDITION;

  explicit VIPConditionTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"vip_level", level}, {"charge_gold", gold}});
  }

  int level = 0;
  int gold = 0;
};
