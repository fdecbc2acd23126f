/*
 * Reads a boss's row, orders the list, and writes the row back with the state that play has
 * changed.
 */
#include "model/story/RoamingBoss.h"

#include <algorithm>
#include <string>
#include <utility>

void RoamingBoss::sort(std::vector<Ref<RoamingBoss>>& bosses, bool bountyFirst) {
  const auto key = [bountyFirst](const Ref<RoamingBoss>& boss) {
    // Without bountyFirst the first half is the same for all, so the stage alone decides. As text,
    // stage 9 ranks above 10.
    return std::pair(bountyFirst ? std::to_string(boss->is_xlbm) : "", std::to_string(boss->npc_task_id));
  };
  std::stable_sort(bosses.begin(), bosses.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

RoamingBoss::RoamingBoss(const Value& row)
    : npc_task_id(row["npc_task_id"].toInt()),
      chapter_id(row["chapter_id"].toInt()),
      is_xlbm(row["is_xlbm"].toInt()),
      is_received(row["is_received"].toInt() > 0),
      pk_rest_times(std::max(0, row["pk_rest_times"].toInt())),
      pk_max_times(row["pk_max_times"].toInt()),
      drops(row["award"]["drop"]),
      award_drop(row["award_drop"]),
      row_(row) {}

Value RoamingBoss::toValue() const {
  // A copy of the original row keeps columns this record doesn't read; changes to fields other
  // than these two are not carried over.
  Value row = row_;
  row.set("pk_rest_times", pk_rest_times);
  row.set("is_received", is_received ? 1 : 0);
  return row;
}
