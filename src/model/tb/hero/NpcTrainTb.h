// The condition for befriending one celebrity.
#pragma once

#include "model/tb/Columns.h"

struct NpcTrainTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_NPC_TRAIN;

  explicit NpcTrainTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"system_npc_id", sysID}, {"train_condition_1_para_a", condition}});
  }

  int sysID = 0;
  int condition = 0;  // Reputation that the player needs.
};
