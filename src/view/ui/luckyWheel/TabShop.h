// The ticket shop: goods bought for shop tickets in any quantity, chosen with held arrows.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/luckyWheel/ITab.h"

namespace luckyWheel {

class TabShop : public RSprite, public ITab {
 public:
  static constexpr char kBuy[] = "GoodsService.buyrouletteGoods";

  TabShop();
  void bindData(const Value& content) override;

  int tickets() const { return tickets_; }

 private:
  void initUI();
  void buy(const Value& info);
  void showTickets();

  Ref<TextField> ticketsText_;
  Ref<RSprite> rows_;
  int tickets_ = 0;
};

}  // namespace luckyWheel
