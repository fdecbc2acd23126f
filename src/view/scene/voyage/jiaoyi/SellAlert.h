// The sale dialog of a goods that this city buys at its price.
#pragma once

#include "view/scene/voyage/jiaoyi/SaleDialog.h"

class LfRtCancelOk;

class SellAlert : public SaleDialog {
 public:
  static constexpr char SELL_GOODS[] = "ShippingService.sellGoods";

  explicit SellAlert(Ref<MyGoodData> goods);

 private:
  void confirm();

  Ref<LfRtCancelOk> buttons_;
};
