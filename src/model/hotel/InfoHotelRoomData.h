// One opened room of the inn, as the info answer lists it.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoHotelRoomData {
  explicit InfoHotelRoomData(const Value& entry)
      : id(entry["id"].toInt()), npcName(entry["npc_name"].toString()), cd(entry["cd_time"].toInt()) {}

  int id = 0;
  std::string npcName;  // Empty when nobody rests there.
  int cd = 0;
};
