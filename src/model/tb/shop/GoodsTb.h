// One shop article.
#pragma once

#include "model/tb/Columns.h"

// Copies a TB_GOODS row into fields; updateVO can run again on the same record, where a 0 keeps
// the older value.
struct GoodsTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_GOODS;

  explicit GoodsTb(const Value& row) { updateVO(row); }

  void updateVO(const Value& row) {
    copyColumns(row, CopyRule::Truthy, {{"id", id}, {"item_id", item_id}, {"sell_price", sell_price}});
  }

  int id = 0;
  int item_id = 0;
  int sell_price = 0;
};
