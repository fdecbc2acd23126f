// The ship's progress ("result" of "ShippingService.showShipLevelUp"), one record that the ship window, its level-up
// view and the experience panel share and write into.
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct BoatData : RefCounted {
  explicit BoatData(const Value& result) {
    uid = result["uid"].toInt();
    ticket = result["ticket"].toInt();
    gold = result["gold"].toInt();
    user_sd_lv = result["user_sd_lv"].toInt();
    need_sd_lv = result["need_sd_lv"].toInt();
    now_ship_lv = result["now_ship_lv"].toInt();
    now_ship_exp = result["now_ship_exp"].toInt();
    next_ship_lv = result["next_ship_lv"].toInt();
    is_top = result["is_top"].toInt();
    ticket_add_exp = result["ticket_add_exp"].toInt();
    for (const Value& cost : result["cost_ticket"]) cost_ticket.push_back(cost.toInt());
    for (const Value& cost : result["cost_gold"]) cost_gold.push_back(cost.toInt());
    button_flag = result["button_flag"].toInt();
  }

  // Entry 0: the gold of one addition; entry 1: the figure its question names. 0 when the answer left it out.
  int goldPrice() const { return cost_gold.empty() ? 0 : cost_gold[0]; }
  int goldShown() const { return cost_gold.size() < 2 ? 0 : cost_gold[1]; }

  int uid = 0;
  int ticket = 0;
  int gold = 0;
  int user_sd_lv = 0;
  int need_sd_lv = 0;
  int now_ship_lv = 0;
  int now_ship_exp = 0;
  int next_ship_lv = 0;
  int is_top = 0;
  int ticket_add_exp = 0;
  std::vector<int> cost_ticket;
  std::vector<int> cost_gold;
  int button_flag = 0;
  int need_ship_exp = 0;  // Not sent: the level-up view takes it from the next level's row.
};
