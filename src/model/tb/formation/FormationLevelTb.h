// One level of one formation.
#pragma once

#include "model/tb/Columns.h"

struct FormationLevelTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_FORMATION_LEVEL;

  explicit FormationLevelTb(const Value& row) { update(row); }

  void update(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"fid", fid}, {"level", level}, {"need_exp", need_exp}, {"add_value", add_value}});
  }

  int fid = 0;
  int level = 0;
  int need_exp = 0;  // Experience that fills this level.
  double add_value = 0;
};
