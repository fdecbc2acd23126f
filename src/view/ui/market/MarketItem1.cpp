/*
 * Gives the shared market cell the measures of the trader's narrower card.
 */
#include "view/ui/market/MarketItem1.h"

namespace {
constexpr MarketCellLayout kLayout{"item_bg1", {250, 220}, 30, {15, 55}, {103, 68}, {140, 73}};
}  // namespace

MarketItem1::MarketItem1() : MarketCell(kLayout) {}
