/*
 * Walks the drop table from an id and collects the rewards of its single rows. Group and choice
 * rows only lead on to the ids in their `para`, so a choice yields all its options, not one of
 * them.
 */
#include "model/drop/PGetDropArray.h"

#include <algorithm>
#include <deque>

#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/DropTb.h"
#include "model/tb/drop/DropTypeTb.h"
#include "platform/data/Strings.h"

namespace {

enum DropKind { kSingle = 1, kGroup = 2, kChoice = 3 };

struct Pending {
  int id;
  std::vector<int> ancestors;
};

DropRecord rewardOf(const DropTb& row) {
  const auto kind = getTb<DropTypeTb>(row.matter_type);
  const DropRecord blank(kind ? kind->show_type : "", 0, 0);
  const std::string& type = blank.type;
  std::vector<int> values = splitInts(row.para, "|");
  // Pads missing numbers with 0: for matter, "5|20" is id 5 with count 20, while "5" alone has
  // count 0.
  values.resize(2);

  // For a player resource `matter_type` is itself the id, and `para` gives the count.
  if (type == DropRecord::kUser) return {type, row.matter_type, values[0]};
  if (type == DropRecord::kSkill || blank.isNpc()) return {type, values[0], 1};
  const bool counted = type == DropRecord::kMatter || type == DropRecord::kWanderingItem ||
                       type == DropRecord::kWanderingFree || type == DropRecord::kOther;
  return counted ? DropRecord(type, values[0], values[1]) : blank;
}

}  // namespace

DropList PGetDropArray::getDropArray(int id) {
  DropList drops;
  for (std::deque<Pending> queue{{id, {}}}; !queue.empty(); queue.pop_front()) {
    const auto row = getTb<DropTb>(queue.front().id);
    if (!row) continue;
    if (row->type == kSingle) drops.push_back(rewardOf(*row));
    if (row->type != kGroup && row->type != kChoice) continue;

    std::vector<int> path = queue.front().ancestors;
    path.push_back(queue.front().id);
    for (const int child : splitInts(row->para, "|")) {
      // Bars only the ancestors on this path, not every id seen: a group listed twice is expanded
      // twice, but if 1 holds 2 and 2 holds 1, the walk stops there.
      if (std::find(path.begin(), path.end(), child) == path.end()) queue.push_back({child, path});
    }
  }
  return drops;
}

DropList PGetDropArray::getDropArrayList(const std::vector<int>& ids) {
  DropList drops;
  for (const int id : ids) drops.append(getDropArray(id));
  return drops;
}
