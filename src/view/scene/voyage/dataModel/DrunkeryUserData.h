// One goods in the hold as the tavern lists it ("user_goods" of "ShippingService.showDrunkery").
#pragma once

#include "model/tb/Columns.h"

struct DrunkeryUserData : RefCounted {
  explicit DrunkeryUserData(const Value& entry) {
    copyColumns(entry, CopyRule::Direct,
                {{"goods_id", goods_id}, {"my_price", my_price}, {"num", num}, {"special_type", special_type}});
  }

  int goods_id = 0;
  int my_price = 0;
  int num = 0;
  int special_type = 0;
};
