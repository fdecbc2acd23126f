// Every gem kind of the ten gem types, up to the top level, and the counts that a page of owned gems gives them.
#pragma once

#include <map>
#include <vector>

#include "model/item/InfoGem.h"

namespace GemKinds {

using ByType = std::map<int, std::vector<Ref<InfoGem>>>;

// In the order in which the screens show them; 501 are the god stones.
inline constexpr int kTypes[] = {1, 2, 3, 4, 5, 6, 101, 102, 103, 501};

// One record a kind, each owning none, in table order; a type without rows has an empty list.
ByType read();
// A row names a kind ("sys_matter_id") and its count ("own_num"); one of another type or above the top is ignored.
void setOwned(ByType& kinds, const Value& rows);

}  // namespace GemKinds
