// One goods of the city market ("city_goods" of "ShippingService.showShop"), with its purchase limit and unit volume
// from the goods' row for the city where the ship lies.
#pragma once

#include "view/scene/voyage/dataModel/CityGoods.h"

struct CityGoodData : CityGoods {
  explicit CityGoodData(const Value& entry);

  bool isSpecial() const { return special_type > 0; }

  int left_num = 0;  // Of special goods.
  int can_buy = 0;
  int special_limit_num = 0;
  int volume = 0;
};
