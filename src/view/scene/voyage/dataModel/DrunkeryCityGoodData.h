// One goods of the tavern's own city with its share state ("city_goods" of "ShippingService.showDrunkery").
#pragma once

#include "view/scene/voyage/dataModel/CityGoods.h"

struct DrunkeryCityGoodData : CityGoods {
  explicit DrunkeryCityGoodData(const Value& entry);

  int is_share = 0;
  int share_left_time = 0;  // While above 0 the goods cannot be shared.
};
