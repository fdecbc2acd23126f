// One privilege of the privilege store.
#pragma once

#include "model/tb/Columns.h"

struct TequanTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_TEQUAN;

  explicit TequanTb(const Value& row) { updateVO(row); }

  void updateVO(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id},
                 {"name", name},
                 {"miaoshu", miaoshu},
                 {"icon", icon},
                 {"price_7", price_7},
                 {"price_30", price_30},
                 {"price_0", price_0},
                 {"order", order},
                 {"level_limit", level_limit}});
  }

  int id = 0;
  std::string name;
  std::string miaoshu;  // Description.
  int icon = 0;
  int price_7 = 0;  // Gold for 7 days, for 30 days and for good; 0 where that term is not sold.
  int price_30 = 0;
  int price_0 = 0;
  int order = 0;
  int level_limit = 0;
  int time = 0;  // Days left, set by the store; -1 for permanent.
};
