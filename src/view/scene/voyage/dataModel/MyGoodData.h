// One goods in the hold, as the market lists it ("user_goods" of "ShippingService.showShop"). Its name and unit
// volume come from the goods' row for the city where the ship lies.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct MyGoodData : RefCounted {
  enum Sale { kBargainOnly = 0, kSellable = 1, kNotSellable = 2 };

  explicit MyGoodData(const Value& entry);

  int goods_id = 0;
  int price = 0;  // Sent back with a sale.
  int my_price = 0;
  int show_price = 0;
  int bargain_price = 0;
  int num = 0;
  int special_type = 0;
  int can_sell = kSellable;
  std::string name;
  int volume = 0;
};
