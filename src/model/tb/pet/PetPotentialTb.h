// One level of pet potential, with the chain of the levels above it.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/TbResourceManager.h"

struct PetPotentialTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_PET_POTENTIAL;

  explicit PetPotentialTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"level", level},
                 {"need_exp", need_exp},
                 {"pet_color", pet_color},
                 {"hp", hp},
                 {"pet_star", pet_star},
                 {"zm_level", zm_level}});
    if (!row.isNull()) next = getTb<PetPotentialTb>(level + 1);
  }

  int level = 0;
  int hp = 0;  // The life bonus of this level.

  // What the rise to the next level needs.
  int need_exp = 0;
  int pet_color = 0;
  int pet_star = 0;
  int zm_level = 0;  // Player level.

  Ref<PetPotentialTb> next;  // None at the top.
};
