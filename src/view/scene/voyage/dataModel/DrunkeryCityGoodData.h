// One goods of the tavern's own city with its share state ("city_goods" of "ShippingService.showDrunkery"). Its name
// and the grade of its shown price come from the goods' row for the city where the ship lies.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct DrunkeryCityGoodData : RefCounted {
  explicit DrunkeryCityGoodData(const Value& entry);

  int goods_id = 0;
  int price = 0;
  int show_price = 0;
  int special_type = 0;
  int is_share = 0;
  int share_left_time = 0;  // While above 0 the goods cannot be shared.
  std::string name;
  int price_status = 0;  // VoyageGoods::PriceStatus.
};
