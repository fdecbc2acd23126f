// One gift offer, made when a resource runs low.
#pragma once

#include "model/tb/Columns.h"

struct DayGifTTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DAY_GIFT;

  explicit DayGifTTb(const Value& row) {
    copyColumns(row, CopyRule::SameNamed,
                {{"id", id},
                 {"name", name},
                 {"type", type},
                 {"cost_old_value", cost_old_value},
                 {"cost_value", cost_value},
                 {"min_level", min_level},
                 {"max_level", max_level},
                 {"vip_level", vip_level},
                 {"happen_num", happen_num}});
  }

  int id = 0;
  std::string name;
  int type = 0;  // Offer kind.
  int cost_old_value = 0;
  int cost_value = 0;
  int min_level = 0;
  int max_level = 0;
  int vip_level = 0;
  int happen_num = 0;  // Offered while the resource is at most this.
};
