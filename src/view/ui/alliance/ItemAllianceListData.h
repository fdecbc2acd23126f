// One alliance of the alliance list.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Value.h"

struct AllianceLeader {
  int uid = 0;
  std::string zm_name;
  std::optional<int> level;  // Absent in some rows; the name is then drawn in the link colour.
};

struct ItemAllianceListData {
  ItemAllianceListData() = default;
  explicit ItemAllianceListData(const Value& row)
      : name(row["name"].toString()),
        icon(row["icon"].toInt()),
        id(row["id"].toInt()),
        level(row["level"].toInt()),
        rank(row["rank"].toInt()),
        member_num(row["member_num"].toInt()),
        member_max(row["member_max"].toInt()),
        apply(row["apply"].toInt()) {
    if (const Value& boss = row["leader"]; boss.isObject()) {
      leader = AllianceLeader{boss["uid"].toInt(), boss["zm_name"].toString(), std::nullopt};
      if (!boss["level"].isNull()) leader->level = boss["level"].toInt();
    }
  }

  friend bool operator==(const ItemAllianceListData& a, const ItemAllianceListData& b) { return a.id == b.id; }

  std::string name;
  int icon = 0;
  int id = 0;
  int level = 0;
  int rank = 0;
  int member_num = 0;
  int member_max = 0;
  int apply = 0;  // 1 when the player has applied here.
  std::optional<AllianceLeader> leader;
};
