// One of the market's three shops: the normal goods, the limited goods or the mystic trader.
#pragma once

#include <vector>

#include "view/ui/market/MarketShopItem.h"

struct MarketShop {
  enum Type { kNormal = 1, kLimited, kTrader };

  MarketShop(const Value& shop, int type) : type(type) {
    for (const Value& offer : shop["item_info"]) itemList.emplace_back(offer, type);
    if (type != kTrader) {
      need_gold = shop["need_gold"].toInt();
      return;
    }
    open = shop["open"].toInt();
    end_cd = shop["end_cd"].toNumber();
    charge_tokens_num = shop["charge_tokens_num"].toInt();
    cost_tokens_num = shop["cost_tokens_num"].toInt();
    charge_gold = shop["charge_gold"].toInt();
    cost_gold = shop["cost_gold"].toInt();
  }

  // Takes the trader's figures from a renewal's or a purchase's answer, which spell the counts differently.
  void takeTokens(const Value& answer) {
    charge_tokens_num = answer["charge_token_num"].toInt();
    cost_tokens_num = answer["cost_token_num"].toInt();
    charge_gold = answer["charge_gold"].toInt();
    cost_gold = answer["cost_gold"].toInt();
  }

  int type;
  std::vector<MarketShopItem> itemList;
  int need_gold = 0;  // An early renewal's price.
  int open = 0;
  double end_cd = 0;  // Seconds until the trader leaves.
  int charge_tokens_num = 0;
  int cost_tokens_num = 0;
  int charge_gold = 0;
  int cost_gold = 0;
};
