// The break-through of a full meridian step: at its true-energy price and the ordinary chance, or at twice the price
// for certain.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class ItemCostYuanqi;
class RBmpCheckBox;

class TupoPanel : public RSprite {
 public:
  TupoPanel();

  void updateData(int price, double chance, int stepId, const std::string& name);
  // 2 when the certain break-through is ticked.
  int kind() const;

 private:
  void send();

  int stepId_ = 0;
  std::string name_;
  Ref<RBmpCheckBox> certain_;
  Ref<ItemCostYuanqi> ordinaryPrice_;
  Ref<ItemCostYuanqi> certainPrice_;
  Ref<TextField> ordinaryChance_;
  Ref<TextField> certainChance_;
};
