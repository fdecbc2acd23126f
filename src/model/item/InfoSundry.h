// One stack of anything but equipment: sundries, blueprints and gems.
#pragma once

#include <optional>

#include "model/item/InfoPackItem.h"

struct InfoSundry : InfoPackItem {
  explicit InfoSundry(const Value& row) : InfoPackItem(row) {
    if (!row["is_expired"].isNull()) {
      is_expired = row["is_expired"].toInt() != 0;
      expire_time = row["expire_time"].toString();
    }
    if (row["drop_need"].isList()) drop_need = row["drop_need"].toList();
  }

  std::optional<bool> is_expired;  // None for an item that never expires.
  std::string expire_time;         // Ready to show.
  Value::List drop_need;           // The drop records that one use costs.
};
