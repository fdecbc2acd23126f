// One formation and what its seven positions ask for and give.
#pragma once

#include <array>

#include "model/tb/Columns.h"

struct FormationTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_FORMATION;

  struct Position {
    int npc = 0;  // The hero asked for; 0 for nobody.
    int npc_level = 0;
    int attrType = 0;  // The bonus.
    double attrValue = 0;
  };

  explicit FormationTb(const Value& row) { update(row); }

  void update(const Value& row);

  int id = 0;
  int type = 0;
  std::string name;
  std::array<Position, 7> positions;  // From the columns "npc_1", "npc_level_1", "attr_1" and so on.
};
