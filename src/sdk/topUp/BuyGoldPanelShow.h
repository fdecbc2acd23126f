// The scrolling list of gold offers, with the shopkeeper and the month-card hint beside it.
#pragma once

#include "sdk/topUp/GoldOffer.h"
#include "ui/base/RSprite.h"

class BuyGoldPanelShow : public RSprite {
 public:
  BuyGoldPanelShow(std::vector<GoldOffer> offers, BuyHandler onBuy);

 private:
  void build();

  std::vector<GoldOffer> offers_;
  BuyHandler onBuy_;
  Ref<CBigImages> sheet_;
};
