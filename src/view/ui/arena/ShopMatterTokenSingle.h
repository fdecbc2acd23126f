// One good of the arena shop: icon, name, price in tokens, a quantity and the buy button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoShopMatterToken.h"

class SAccelerateSteper;

class ShopMatterTokenSingle : public RSprite {
 public:
  static constexpr char kBuy[] = "GoodsService.buyChampionGoods";
  static constexpr int kMost = 99;

  explicit ShopMatterTokenSingle(InfoShopMatterToken record);

  int quantity() const;
  const InfoShopMatterToken& record() const { return record_; }

 private:
  void buy();

  InfoShopMatterToken record_;
  Ref<SAccelerateSteper> quantity_;
};
