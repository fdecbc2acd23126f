// A player of the world boss's report: who, at what level, and the damage dealt.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct BossReportRow {
  BossReportRow() = default;
  explicit BossReportRow(const Value& row)
      : uid(row["uid"].toInt()),
        zm_name(row["zm_name"].toString()),
        level(row["level"].toInt()),
        dmg(row["dmg"].toNumber()) {}

  int uid = 0;
  std::string zm_name;
  int level = 0;
  double dmg = 0;  // Past 32 bits in a long event.
};
