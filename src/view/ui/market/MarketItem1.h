// An offer of the mystic trader.
#pragma once

#include "view/ui/market/MarketCell.h"

class MarketItem1 : public MarketCell {
 public:
  MarketItem1();
};
