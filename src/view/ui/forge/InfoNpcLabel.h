// One of the player's disciples, as much of him as a list of names needs.
#pragma once

#include "platform/data/Value.h"

struct InfoNpcLabel {
  explicit InfoNpcLabel(const Value& row)
      : npcID(row["user_npc_id"].toInt()),
        npcName(row["user_npc_name"].toString()),
        level(row["level"].toInt()),
        colors(row["colors"].toInt()) {}

  int npcID;
  std::string npcName;
  int level;
  int colors;
};
