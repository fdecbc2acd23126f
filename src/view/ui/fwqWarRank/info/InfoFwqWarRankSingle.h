// One place of the cross-server spending ranking.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoFwqWarRankSingle {
  // An empty place takes `position` + 1 as its rank.
  InfoFwqWarRankSingle(const Value& place, int position);

  int rank = 0;
  std::string server_name;
  std::string name;
  double gold = 0;
  int is_receive = 0;
  bool isNull = false;
};
