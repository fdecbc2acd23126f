// The arena's token shop tab: a scrolled list of goods, whose first rows slide in whenever the tab is shown.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoShop.h"

class CBigImages;
class RVScrollBar;
class ShopList;

class Shop : public RSprite {
 public:
  static constexpr char kGoods[] = "GoodsService.championShop";
  static constexpr double kRowPitch = 115;

  static Ref<CBigImages> cBigImages;

  Shop();
  void dispose() override;

  void slip();
  const InfoShop& info() const { return info_; }
  bool arrived() const { return arrived_; }

 private:
  void build();

  InfoShop info_;
  bool arrived_ = false;
  Ref<ShopList> list_;
  Ref<RVScrollBar> scroller_;
};
