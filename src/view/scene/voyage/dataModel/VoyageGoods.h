// The rules of the voyage's goods: the table row of a goods where the ship lies, and the grade of a price.
#pragma once

#include "platform/base/Ref.h"

struct ShippingGoodsTb;

namespace VoyageGoods {

// How a shown price stands within the goods' band.
enum PriceStatus { kNormal = 0, kLow = 1, kHigh = 2, kLowest = 3, kHighest = 4 };

// The goods' row for the state's `to_city_id` (the port, or the destination at sea); none without a state or a row.
Ref<ShippingGoodsTb> rowHere(int goodsId);

// The grade of `shownPrice` by the row's price and band. The low test comes first.
PriceStatus priceStatus(const ShippingGoodsTb& row, int shownPrice);

// The colour of a price of that grade, "#rrggbb"; empty for a normal one.
const char* priceColor(int status);

}  // namespace VoyageGoods
