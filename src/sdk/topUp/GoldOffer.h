// One of the game server's gold offers.
#pragma once

#include "platform/data/Value.h"

struct GoldOffer {
  explicit GoldOffer(const Value& row)
      : item_id(row["item_id"].toNumber()),
        icon(row["icon"].toString()),
        num(row["num"].toString()),
        price(row["price"].toNumber()),
        row(row) {}

  double item_id;
  std::string icon;
  std::string num;  // The gold.
  double price;
  Value row;  // As it came, for the channel's kit.
};

using BuyHandler = std::function<void(const GoldOffer&)>;
