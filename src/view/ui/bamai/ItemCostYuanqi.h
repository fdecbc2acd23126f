// A price in true energy: "Cost", the energy icon and the amount.
#pragma once

#include "ui/base/RSprite.h"

class ItemCostYuanqi : public RSprite {
 public:
  ItemCostYuanqi();

  void updateCost(int price);

 private:
  Ref<TextField> price_;
};
