// One goods of the city market ("city_goods" of "ShippingService.showShop"), with its purchase limit, unit volume,
// name and price grade from the goods' row for the city where the ship lies.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct CityGoodData : RefCounted {
  explicit CityGoodData(const Value& entry);

  bool isSpecial() const { return special_type > 0; }

  int goods_id = 0;
  int price = 0;  // The server's own value, sent back with a purchase and a price change; never shown.
  int show_price = 0;
  int special_type = 0;
  int left_num = 0;  // Of special goods.
  int can_buy = 0;
  int special_limit_num = 0;
  int volume = 0;
  std::string name;
  int price_status = 0;  // VoyageGoods::PriceStatus.
};
