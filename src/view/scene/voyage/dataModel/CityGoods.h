// What each list of the goods of the city where the ship lies gives of one goods: its prices as the server sent them,
// and its name and the grade of its shown price from the goods' row for that city.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct CityGoods : RefCounted {
  explicit CityGoods(const Value& entry);

  int goods_id = 0;
  int price = 0;  // The server's own value, sent back with a purchase and a price change; never shown.
  int show_price = 0;
  int special_type = 0;
  std::string name;
  int price_status = 0;  // VoyageGoods::PriceStatus.
};
