// Turns drop records into what is shown for them, and award objects into drop records.
#pragma once

#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"

namespace RGetDropItem {

// Empty for an unknown type word or a missing row. Without a type word, the first reward of that table drop.
Ref<DropItem> getDropItem(const DropRecord& drop);
inline Ref<DropItem> getDropItem(int id, std::string type = {}, int64_t num = 0) {
  return getDropItem(DropRecord(std::move(type), id, num));
}

// The amounts of an award's "user" part, then its "drop" list.
DropList getUserAwardList(const Value& award);

}  // namespace RGetDropItem
