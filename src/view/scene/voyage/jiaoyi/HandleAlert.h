// The bargain-sale dialog of a goods that this city does not buy at its price: it goes at the bargain price.
#pragma once

#include "view/scene/voyage/jiaoyi/SaleDialog.h"

class HandleAlert : public SaleDialog {
 public:
  static constexpr char SELL_BARGAIN[] = "ShippingService.sellBargain";

  explicit HandleAlert(Ref<MyGoodData> goods);

 private:
  void confirm();
};
