// One city's detail on the sea map, the result of "ShippingService.showShippingCtiy".
#pragma once

#include "model/tb/Columns.h"

struct MapCityData : RefCounted {
  explicit MapCityData(const Value& result) {
    copyColumns(result, CopyRule::Direct,
                {{"uid", uid},
                 {"is_neighbor", is_neighbor},
                 {"cost_token", cost_token},
                 {"cost_silver", cost_silver},
                 {"to_city", to_city}});
    for (const Value& goods : result["goods_info"]) goods_info.push_back(goods);
  }

  bool canSail() const { return is_neighbor == 1; }

  int uid = 0;
  int is_neighbor = 0;  // 1: it can be sailed to from here.
  int cost_token = 0;
  int cost_silver = 0;
  Value::List goods_info;  // {goods_id, special_type} each.
  int to_city = 0;
};
