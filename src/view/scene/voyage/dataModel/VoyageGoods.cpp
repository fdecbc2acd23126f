/*
 * Reads a goods' table row for the state's to_city_id and grades a shown price against limits
 * worked out from that row. The colour is then chosen from the grade alone, so callers can keep
 * the grade and ask for the colour later.
 */
#include "view/scene/voyage/dataModel/VoyageGoods.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/ShippingGoodsTb.h"
#include "platform/data/Numbers.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"

namespace VoyageGoods {

namespace {

constexpr char kRowHere[] = "SELECT * FROM t_system_shipping_goods WHERE goods_id = ? AND city_id = ?";
constexpr char kLowColor[] = "#5DB10A";
constexpr char kHighColor[] = "#E60000";

// A limit is the row's base price times a factor, made an int so that it compares with whole shown
// prices.
int bound(int price, double factor) { return toInt(price * factor); }

}  // namespace

Ref<ShippingGoodsTb> rowHere(int goodsId) {
  const auto& state = LoginDataManger::getInstance().data();
  // Without a state there is no city to ask for, so the table is not queried.
  if (!state) return nullptr;
  return TbResourceManager::queryFirstTb<ShippingGoodsTb>(kRowHere, {goodsId, state->to_city_id});
}

PriceStatus priceStatus(const ShippingGoodsTb& row, int shownPrice) {
  const double spread = (row.price_max - row.price_min) / 3;
  if (shownPrice <= bound(row.price, row.price_min + spread)) {
    return shownPrice <= bound(row.price, 1 - row.price_min) ? kLowest : kLow;
  }
  if (shownPrice >= bound(row.price, row.price_max - spread)) {
    return shownPrice >= bound(row.price, 1 + row.price_max) ? kHighest : kHigh;
  }
  return kNormal;
}

const char* priceColor(int status) {
  switch (status) {
    // Both low grades share one colour and both high grades the other; a normal or unknown status
    // gets the empty string.
    case kLow:
    case kLowest: return kLowColor;
    case kHigh:
    case kHighest: return kHighColor;
    default: return "";
  }
}

}  // namespace VoyageGoods
