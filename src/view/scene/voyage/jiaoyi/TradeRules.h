// The market's own arithmetic: how many units a purchase allows and why none, the grade of a price after a change,
// and which goods may have their price changed.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Ref.h"

struct CityGoodData;
struct ShippingGoodsTb;

namespace TradeRules {

struct Purchase {
  int affordable = 0;  // Whole units the tickets pay for.
  int room = 0;        // Free space of the hold, before it is held at 0.
  int most = 0;        // The chooser's highest count.
  int least = 0;       // Its lowest and first: 1, or 0 when nothing can be bought.
};

Purchase purchase(const CityGoodData& goods, double tickets, int load, int capacity);
// The language text of the first check that fails, in their order: no tickets, no room, no limit left.
std::optional<int> purchaseRefusal(const CityGoodData& goods, const Purchase& purchase);

// The grade after a price change: against the base price itself, not its thirds.
int statusAfterChange(const ShippingGoodsTb& row, int shownPrice);

// The goods whose price may be changed: all but special goods that can be bought.
std::vector<Ref<CityGoodData>> controllable(const std::vector<Ref<CityGoodData>>& goods);

}  // namespace TradeRules
