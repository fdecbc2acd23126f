// Another trader's ship on the sea or in the harbor, as the voyage state and the departure answer list them.
#pragma once

#include <string>

#include "model/tb/Columns.h"

struct ShipData : RefCounted {
  explicit ShipData(const Value& entry) {
    copyColumns(entry, CopyRule::Direct,
                {{"uid", uid}, {"zm_name", zm_name}, {"level", level}, {"ship_level", ship_level}});
  }

  int uid = 0;
  std::string zm_name;  // As the other player chose it: escape it before it goes into html.
  int level = 0;
  int ship_level = 0;
};
