// One port city.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_SHIPPING_CITY row at construction. neighbors and refresh_time are kept as the
// strings they arrive as; nothing here splits or parses them, so that is left to whoever reads
// them.
struct ShipingCityTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SHIPPING_CITY;

  explicit ShipingCityTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"city_id", city_id},
                 {"name", name},
                 {"icon", icon},
                 {"neighbors", neighbors},
                 {"refresh_time", refresh_time},
                 {"special_goods_id", special_goods_id}});
  }

  int city_id = 0;
  std::string name;
  int icon = 0;
  std::string neighbors;
  std::string refresh_time;
  int special_goods_id = 0;
};
