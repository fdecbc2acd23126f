// One offer of the market.
#pragma once

#include "platform/data/Value.h"

// Reads one offer and settles how it behaves once bought. The shop decides that: limited goods
// sell out, normal goods stay, and only the trader's offers bring their own buy_type and token
// needs.
struct MarketShopItem {
  enum BuyType { kSellsOut = 1, kStays };
  static constexpr int kTrader = 3;
  static constexpr int kLimited = 2;

  // In these initializers shopType is the parameter, which matters because the member of that name
  // is set last.
  MarketShopItem(const Value& offer, int shopType)
      : item_id(offer["item_id"].toInt()),
        sys_matter_id(offer["sys_matter_id"].toInt()),
        matter_num(offer["matter_num"].toInt()),
        price(offer["price"].toInt()),
        buy(offer["buy"].toInt()),
        need_charge_token(shopType == kTrader ? offer["need_charge_token"].toInt() : 0),
        need_cost_token(shopType == kTrader ? offer["need_cost_token"].toInt() : 0),
        buy_type(shopType == kTrader    ? offer["buy_type"].toInt()
                 : shopType == kLimited ? kSellsOut
                                        : kStays),
        shopType(shopType) {}

  // Compares every field, so a changed buy alone makes two offers differ.
  bool operator==(const MarketShopItem&) const = default;

  int item_id;
  int sys_matter_id;
  int matter_num;  // Items in one pack.
  int price;       // Gold; 0 for none.
  int buy;         // 0 while it can be bought.
  int need_charge_token;
  int need_cost_token;
  int buy_type;  // A BuyType.
  int shopType;
};
