// One offer of the token exchange: the goods of one unit and their price in activity tokens.
#pragma once

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

struct InfoDailyTaskExchange {
  explicit InfoDailyTaskExchange(const Value& offer)
      : id(offer["id"].toInt()), drop(offer["info"]), need(offer["need_activity"].toInt()) {}

  int id = 0;
  DropRecord drop;
  int need = 0;
};
