// Another player as the friends panel lists him: a friend, a candidate or an applicant.
#pragma once

#include <string>
#include <vector>

#include "model/tb/Columns.h"

struct FriendRecord {
  struct Disciple {
    int system_npc_id = 0;
    int colors = 0;
    int level = 0;
  };

  // Applications name the player's id "uid", the other lists "f_uid".
  static std::vector<FriendRecord> listOf(const Value& entries, const char* idKey = "f_uid") {
    std::vector<FriendRecord> records;
    for (const Value& entry : entries) records.emplace_back(entry, idKey);
    return records;
  }

  FriendRecord(const Value& entry, const char* idKey) : uid(entry[idKey].toInt()) {
    copyColumns(entry, CopyRule::Direct,
                {{"name", name},
                 {"colors", colors},
                 {"icon_id", icon_id},
                 {"level", level},
                 {"alliance_name", alliance_name},
                 {"ladder_rank", ladder_rank}});
    for (const Value& each : entry["dizi_info"]) {
      dizi_info.push_back({each["system_npc_id"].toInt(), each["colors"].toInt(), each["level"].toInt()});
    }
  }

  int uid;
  std::string name;
  int colors = 0;
  int icon_id = 0;
  int level = 0;
  std::string alliance_name;  // Empty for none; his rank is then not shown either.
  int ladder_rank = 0;
  std::vector<Disciple> dizi_info;
};
