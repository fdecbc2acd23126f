// The stat rates of opponents of one grade.
#pragma once

#include "model/tb/Columns.h"

// Copies a TB_PROPERTY row into fields, at construction and again whenever updateVO is given a
// row. Each column goes to the field of the same name, and the rates are whole numbers, so none of
// them can hold a fraction.
struct PropertyTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_PROPERTY;

  explicit PropertyTb(const Value& row) { updateVO(row); }

  void updateVO(const Value& row) {
    copyColumns(row, CopyRule::SameNamed,
                {{"id", id},
                 {"color", color},
                 {"hp_rate", hp_rate},
                 {"attack_rate", attack_rate},
                 {"defense_rate", defense_rate},
                 {"shenfa_rate", shenfa_rate},
                 {"bone_rate", bone_rate},
                 {"in_force_rate", in_force_rate}});
  }

  int id = 0;
  int color = 0;
  int hp_rate = 0;
  int attack_rate = 0;
  int defense_rate = 0;
  int shenfa_rate = 0;
  int bone_rate = 0;
  int in_force_rate = 0;
};
