// A former champion of the tournament, as the guessing state lists them.
#pragma once

#include <string>

#include "platform/data/Value.h"

// One row of last_champion, read key by key when the guessing information arrives. InfoFwqWarBet
// compares its uid with a contestant's to choose between the ordinary and the champion rate table.
struct InfoBetChampion {
  explicit InfoBetChampion(const Value& row)
      : day_date(row["day_date"].toString()),
        server_group(row["server_group"].toInt()),
        week(row["week"].toString()),
        sid(row["sid"].toInt()),
        pt(row["pt"].toString()),
        server_name(row["server_name"].toString()),
        name(row["name"].toString()),
        uid(row["uid"].toInt()) {}

  std::string day_date;
  int server_group;
  std::string week;
  int sid;
  std::string pt;
  std::string server_name;
  std::string name;
  int uid;
};
