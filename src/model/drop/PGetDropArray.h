// Expands the ids of the static drop table into the rewards that they stand for.
#pragma once

#include "model/drop/DropRecord.h"

namespace PGetDropArray {

// Breadth first. A missing row adds nothing, and neither does a group inside itself.
DropList getDropArray(int id);
DropList getDropArrayList(const std::vector<int>& ids);

}  // namespace PGetDropArray
