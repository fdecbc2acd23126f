/*
 * Works out purchase limits, refusal texts, price grades and the goods open to a price change,
 * from the arguments alone and without keeping state. A purchase is computed first, and
 * purchaseRefusal then reads its result.
 */
#include "view/scene/voyage/jiaoyi/TradeRules.h"

#include <algorithm>
#include <cmath>

#include "model/tb/voyage/ShippingGoodsTb.h"
#include "platform/data/Numbers.h"
#include "view/scene/voyage/dataModel/VoyageGoods.h"
#include "view/scene/voyage/jiaoyi/CityGoodData.h"

namespace TradeRules {

namespace {

constexpr int kNoTickets = 37005, kHoldFull = 37006, kLimitReached = 37007;

}  // namespace

Purchase purchase(const CityGoodData& goods, double tickets, int load, int capacity) {
  Purchase p;
  // A price of 0 from the server buys nothing rather than everything.
  p.affordable = goods.show_price > 0 ? static_cast<int>(std::floor(tickets / goods.show_price)) : 0;
  p.room = capacity - load;
  // With 1000 tickets at 300 each, 3 are affordable; a room of 10 at volume 4 fits 2, so `most` is
  // 2. An overfull hold or a volume of 0 fits none.
  const int fitting = goods.volume > 0 ? std::max(p.room, 0) / goods.volume : 0;
  p.most = std::max(std::min(p.affordable, fitting), 0);
  if (goods.isSpecial()) p.most = std::min(p.most, std::max(goods.special_limit_num, 0));
  p.least = p.most > 0 ? 1 : 0;
  return p;
}

std::optional<int> purchaseRefusal(const CityGoodData& goods, const Purchase& purchase) {
  if (purchase.affordable <= 0) return kNoTickets;
  if (purchase.room <= 0) return kHoldFull;
  if (goods.isSpecial() && goods.special_limit_num < 1) return kLimitReached;
  return std::nullopt;
}

int statusAfterChange(const ShippingGoodsTb& row, int shownPrice) {
  // For a base price of 100 with price_min 0.25 and price_max 0.5, 75 or less is kLowest, 76 to 99
  // kLow, 101 to 149 kHigh and 150 or more kHighest.
  const int floor = toInt(row.price * (1 - row.price_min));
  const int ceiling = toInt(row.price * (1 + row.price_max));
  if (shownPrice < row.price) return shownPrice <= floor ? VoyageGoods::kLowest : VoyageGoods::kLow;
  if (shownPrice > row.price) return shownPrice >= ceiling ? VoyageGoods::kHighest : VoyageGoods::kHigh;
  return VoyageGoods::kNormal;
}

std::vector<Ref<CityGoodData>> controllable(const std::vector<Ref<CityGoodData>>& goods) {
  std::vector<Ref<CityGoodData>> listed;
  for (const auto& entry : goods) {
    if (!(entry->isSpecial() && entry->can_buy > 0)) listed.push_back(entry);
  }
  return listed;
}

}  // namespace TradeRules
