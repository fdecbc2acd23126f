// One row of the offer list: a price, the gold that it buys, and the button.
#pragma once

#include "sdk/topUp/GoldOffer.h"
#include "ui/base/RSprite.h"

class BuyItem : public RSprite {
 public:
  static constexpr double kHeight = 100;

  BuyItem(GoldOffer offer, BuyHandler onBuy, Ref<CBigImages> sheet);

  double height() const override { return kHeight; }

 private:
  void layOutPriceFirst();
  void layOutGoldFirst();
  void addBuyButton();

  GoldOffer offer_;
  BuyHandler onBuy_;
  Ref<CBigImages> sheet_;
};
