// The stat bonuses of one formation at one star.
#pragma once

#include "model/tb/Columns.h"

// The pair of fid and star tells which row this is; the record does not keep the "id" by which its
// table is looked up.
struct FormationStarTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_FORMATION_STAR;

  explicit FormationStarTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"fid", fid},
                 {"star", star},
                 {"hp", hp},
                 {"attack", attack},
                 {"defense", defense},
                 {"shenfa", shenfa},
                 {"bone", bone},
                 {"in_force", in_force}});
  }

  int fid = 0;
  int star = 0;
  // From here on the bonuses are whole numbers, unlike the fractional add_value of
  // FormationLevelTb.
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int shenfa = 0;
  int bone = 0;
  int in_force = 0;
};
