// The gold store's purchase dialog, which sends the purchase itself.
#pragma once

#include "view/ui/market/Buy.h"
#include "view/ui/newshop/GoldStoreOffer.h"

class BuyShow : public Buy {
 public:
  static constexpr char SERVICE_GOLD_STORE_BUY[] = "GoldStoreService.buy";

  explicit BuyShow(const GoldStoreOffer& offer);
};
