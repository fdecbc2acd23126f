// One side of a pair open for guessing: the row's keys that begin with "left_" or "right_".
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoFwqWarBetNpc : RefCounted {
  InfoFwqWarBetNpc(const Value& row, const std::string& side);

  int id;
  int server_group;
  int uid;  // 0 for an empty seat.
  std::string server;
  std::string name;
  int icon;
  int level;
  int sid;
  double power;
  double flowers;
  double eggs;
  double guess_silver;  // Raised by the player's own bets here.
  double golds;
};
