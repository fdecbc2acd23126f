// The honour market as the server reports it: what is on offer, the player's own offer, the latest trades and prices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Lan.h"
#include "platform/data/Value.h"

// The player's own offer. total_sale_num is the part of sale_num already sold, so the difference
// of the two is what is still unsold.
struct InfoAllianceMarketSale {
  explicit InfoAllianceMarketSale(const Value& sale) { update(sale); }
  void update(const Value& sale) {
    status = sale["status"].toInt();
    uid = sale["uid"].toInt();
    sale_num = sale["sale_num"].toInt();
    total_sale_num = sale["total_sale_num"].toInt();
    left_time = sale["left_time"].toInt();
  }

  int status = 0;  // 0 while the offer runs; then its gold can be collected.
  int uid = 0;
  int sale_num = 0;
  int total_sale_num = 0;
  int left_time = 0;  // Seconds; the market's countdown keeps it current.
};

// One trade of the market's list, with its line of text made once, on arrival.
struct InfoAllianceMarketEvent {
  explicit InfoAllianceMarketEvent(const Value& trade)
      : uid(trade["uid"].toInt()),
        name(trade["name"].toString()),
        type(trade["type"].toInt()),
        num(trade["num"].toInt()),
        result(Lan::t(type == 0 ? 31066 : 31067, num)) {}

  int uid;
  std::string name;
  int type;
  int num;
  std::string result;
};

// The whole market as of the last answer. Both honour prices are in gold per honor_unit, not per
// point.
struct InfoAllianceMarket {
  explicit InfoAllianceMarket(const Value& answer) { update(answer); }

  void update(const Value& answer) {
    sale_count = answer["sale_count"].toInt();
    honor = answer["honor"].toInt();
    const Value& sale = answer["my_sale"];
    // A my_sale that is no object, or an empty one, means that the player has no offer. The
    // optional is then emptied, and the sale tab goes by that.
    if (!sale.isObject() || sale.empty()) {
      my_sale.reset();
    } else if (my_sale) {
      my_sale->update(sale);
    } else {
      my_sale.emplace(sale);
    }
    // Each answer brings the full list, so the old trades are dropped and not added to.
    market_event.clear();
    for (const Value& trade : answer["market_event"]) market_event.emplace_back(trade);
    honor_unit = answer["honor_unit"].toInt();
    buy_honor_2_gold = answer["buy_honor_2_gold"].toInt();
    sale_honor_2_gold = answer["sale_honor_2_gold"].toInt();
    cancel_cost_silver = answer["cancel_cost_silver"].toInt();
    user_true_gold = answer["user_true_gold"].toInt();
    user_total_gold = answer["user_total_gold"].toInt();
  }

  int sale_count = 0;
  int honor = 0;
  std::optional<InfoAllianceMarketSale> my_sale;
  std::vector<InfoAllianceMarketEvent> market_event;
  int honor_unit = 0;
  int buy_honor_2_gold = 0;
  int sale_honor_2_gold = 0;
  int cancel_cost_silver = 0;
  int user_true_gold = 0;
  int user_total_gold = 0;
};
