// One battle that a player has won against a chapter's boss.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoGonglueBattle {
  explicit InfoGonglueBattle(const Value& battle)
      : report_id(battle["report_id"].toInt64()),
        timestamp(battle["timestamp"].toString()),
        zm_name(battle["zm_name"].toString()),
        zm_icon(battle["zm_icon"].toInt()) {}

  int64_t report_id;
  std::string timestamp;  // As the server writes it.
  std::string zm_name;    // Plain text.
  int zm_icon;
};
