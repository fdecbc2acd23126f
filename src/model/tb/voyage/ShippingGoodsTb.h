// One kind of goods on the market of one city.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

struct ShippingGoodsTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SHIPPING_GOOGDS;

  explicit ShippingGoodsTb(const Value& row) {
    copyColumns(row, CopyRule::Present,
                {{"goods_id", goods_id},
                 {"city_id", city_id},
                 {"name", name},
                 {"type", type},
                 {"special_type", special_type},
                 {"icon", icon},
                 {"price", price},
                 {"price_min", price_min},
                 {"price_max", price_max},
                 {"price_change", price_change},
                 {"buy_limit", buy_limit},
                 {"volume", volume}});
  }

  std::string iconURL() const { return iconPath("goods", goods_id, IconKind::Movie); }

  int goods_id = 0;
  int city_id = 0;
  std::string name;
  int type = 0;
  int special_type = 0;
  int icon = 0;
  int price = 0;
  double price_min = 0;  // The price band, as fractions of `price`.
  double price_max = 0;
  std::string price_change;
  int buy_limit = 0;
  int volume = 0;  // Cargo room of one unit.
};
