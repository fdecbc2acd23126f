// The stats of one battle result.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_RESULT row at construction; there is no update method, so another row means
// another record.
struct ResultTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_RESULT;

  explicit ResultTb(const Value& row) {
    copyColumns(row, CopyRule::Direct, {{"id", id}, {"defense", defense}, {"attack", attack}, {"hp", hp}});
  }

  int id = 0;
  int defense = 0;
  int attack = 0;
  int hp = 0;
};
