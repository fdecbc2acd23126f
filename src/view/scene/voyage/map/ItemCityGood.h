// One goods of a city's detail: its icon, the special-goods badge and its name.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemCityGood : public RSprite {
 public:
  static constexpr int kSpecial = 1;

  // An entry {goods_id, special_type} of the city's goods.
  explicit ItemCityGood(const Value& goods);
};
