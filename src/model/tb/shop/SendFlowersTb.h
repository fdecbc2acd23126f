// One kind of flower.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_SENDFLOWER row at construction; the column "id" lands in typerID, and the price is
// split into cost and currency.
struct SendFlowersTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SENDFLOWER;

  explicit SendFlowersTb(const Value& row) {
    copyColumns(
        row, CopyRule::Direct,
        {{"id", typerID}, {"flower_name", flower_Name}, {"icon_id", icon_ID}, {"cost", cost}, {"currency", currency}});
  }

  int typerID = 0;
  std::string flower_Name;
  int icon_ID = 0;
  int cost = 0;
  int currency = 0;
};
