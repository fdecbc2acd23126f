// One player of an arena team's top list.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoRankSingle {
  explicit InfoRankSingle(const Value& entry)
      : uid(entry["uid"].toInt()),
        integral(entry["point"].toInt()),
        name(entry["name"].toString()),
        level(entry["level"].toInt()),
        rank(entry["rank"].toInt()),
        combo_winner(entry["combo_winner"].toInt()) {}

  int uid;
  int integral;  // Arena points.
  std::string name;
  int level;
  int rank;  // Inside the team.
  int combo_winner;
};
