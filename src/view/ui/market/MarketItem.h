// A normal or a limited offer of the market.
#pragma once

#include "view/ui/market/MarketCell.h"

class MarketItem : public MarketCell {
 public:
  MarketItem();
};
