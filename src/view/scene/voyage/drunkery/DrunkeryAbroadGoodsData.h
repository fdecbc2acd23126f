// One price that another player shared from another city ("abroad_goods" of "ShippingService.showDrunkery"), with
// that city's name and the price's grade against the goods' band where the ship lies.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct DrunkeryAbroadGoodsData : RefCounted {
  explicit DrunkeryAbroadGoodsData(const Value& entry);

  int city_id = 0;
  int goods_id = 0;
  int special_type = 0;
  int price = 0;
  int new_price = 0;
  int share_time = 0;  // Seconds since it was shared.
  int is_neighbor = 0;
  std::string name;      // Of the city where the price was seen.
  int price_status = 0;  // VoyageGoods::PriceStatus, by the current city's row.
};
