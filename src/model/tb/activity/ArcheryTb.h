// The gold price of one kind of bird in bird shooting.
#pragma once

#include "model/tb/Columns.h"

struct ArcheryTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_ARCHERY;

  explicit ArcheryTb(const Value& row) { copyColumns(row, CopyRule::Direct, {{"id", id}, {"gold_price", price}}); }

  int id = 0;
  int price = 0;
};
