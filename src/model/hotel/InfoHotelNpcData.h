// One guest waiting in the inn, as the info answer lists it.
#pragma once

#include <string>

#include "platform/data/Value.h"

struct InfoHotelNpcData {
  explicit InfoHotelNpcData(const Value& entry)
      : id(entry["id"].toInt()),
        uid(entry["uid"].toInt()),
        type(entry["type"].toInt()),
        name(entry["name"].toString()),
        colors(entry["colors"].toInt()),
        taskID(entry["task_id"].toInt()) {}

  int id = 0;
  int uid = 0;
  int type = 0;
  std::string name;
  int colors = 0;  // Grade 1 to 7; the higher grades are listed first.
  int taskID = 0;
};
