// The head of the purchase dialog: the goods, what is left of its limit, and its price marked by its grade.
#pragma once

#include "ui/base/RSprite.h"

struct CityGoodData;

class BuyTop : public RSprite {
 public:
  void update(const CityGoodData* goods);
};
