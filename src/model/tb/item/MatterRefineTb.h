// One step of an item's refine chain. A chain holds up to a thousand ids from the item's `refine_id_init` on.
#pragma once

#include "model/tb/Columns.h"

struct MatterRefineTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_MATTER_REFINE;

  explicit MatterRefineTb(const Value& row);

  // The first step of a grade, 0 when the chain lacks the grade.
  static int getRefineIDByDuan(int firstStepId, int duan);
  static int getDuanByRefineID(int refineId);
  // All zeros for a chain without rows.
  static MatterRefineTb lastStep(int firstStepId);

  int refine_id = 0;
  int duan = 0;  // Grade.
  int maxDuan = 0;
  double progress = 0;  // Within the grade, out of 100.
  int need_user_level = 0;
  double need_silver = 0;
  int add_hp = 0, add_attack = 0, add_defense = 0, add_shenfa = 0, add_bone = 0, add_in_force = 0;
};
