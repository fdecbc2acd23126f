/*
 * Gives the shared market cell the measures of the wider goods card.
 */
#include "view/ui/market/MarketItem.h"

namespace {
constexpr MarketCellLayout kLayout{"item_bg", {267, 220}, 25, {20, 55}, {108, 65}, {140, 70}};
}  // namespace

MarketItem::MarketItem() : MarketCell(kLayout) {}
