// The market's three shops and the time until the server renews the first two.
#pragma once

#include <optional>
#include <string_view>

#include "view/ui/market/MarketShop.h"

// Holds one answer of the market's list service, split into its three shops. The key constants
// serve both as field names in the answer and as the panel's tab keys, so shop() can turn a tab
// straight into its goods.
struct MarketList {
  static constexpr char kNormal[] = "normal_item";
  static constexpr char kLimited[] = "limit_item";
  static constexpr char kTrader[] = "mystic_trader";

  explicit MarketList(const Value& content)
      : cd_time(content["cd_time"].toNumber()),
        normal_item(content[kNormal], MarketShop::kNormal),
        limit_item(content[kLimited], MarketShop::kLimited),
        mystic_trader(content[kTrader], MarketShop::kTrader) {}

  // The pointer reaches into this list and must not be used once the list is gone; an unknown key
  // gives null.
  MarketShop* shop(std::string_view key) {
    if (key == kNormal) return &normal_item;
    if (key == kLimited) return &limit_item;
    if (key == kTrader) return &mystic_trader;
    return nullptr;
  }

  double cd_time;  // Seconds.
  MarketShop normal_item;
  MarketShop limit_item;
  MarketShop mystic_trader;
};
