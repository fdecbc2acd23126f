/*
 * Keeps the team list as a fixed row of optional slots: fill() loads it whole, and apply() changes
 * one slot for a push. Both report or store slots counted from 0, while the records' "no" counts
 * from 1.
 */
#include "view/scene/teamInstance/TeamSlots.h"

namespace teamInstance {

namespace {

constexpr int kGrades = 3;

bool inRange(int slot) { return slot >= 0 && slot < TeamSlots::kCount; }

}  // namespace

void TeamSlots::fill(const Value& teamList) {
  rows_.fill(std::nullopt);
  for (const Value& row : teamList) {
    const int slot = row["no"].toInt() - 1;
    // Rows outside the range are dropped, and the first of two rows with the same "no" wins.
    if (inRange(slot) && !rows_[slot]) rows_[slot] = row;
  }
}

int TeamSlots::slotOf(int teamId) const {
  for (int slot = 0; slot < kCount; ++slot) {
    if (rows_[slot] && (*rows_[slot])["id"].toInt() == teamId) return slot;
  }
  return -1;
}

int TeamSlots::apply(const Value& push, int group) {
  const Value& info = push["info"];
  const int type = push["type"].toInt();
  if (type == kAdded) {
    // With group 10, instance id 12 is grade 2; ids 11 to 13 belong to the group and others are
    // ignored.
    const int grade = info["instance_id"].toInt() - group;
    const int slot = info["no"].toInt() - 1;
    if (grade < 1 || grade > kGrades || !inRange(slot)) return -1;
    rows_[slot] = info;
    return slot;
  }
  if (type != kJoined && type != kLeft && type != kGone && type != kInspired) return -1;
  // For these types "info" is the bare team id, not a record.
  const int slot = slotOf(info.toInt());
  if (slot < 0) return -1;
  Value& row = *rows_[slot];
  const int members = row["num"].toInt();
  switch (type) {
    case kJoined: row.set("num", members + 1); break;
    case kLeft:
      // The last member's leaving frees the slot.
      if (members > 1) {
        row.set("num", members - 1);
      } else {
        rows_[slot].reset();
      }
      break;
    case kGone: rows_[slot].reset(); break;
    case kInspired: row.set("suppport", 1); break;
    default: break;
  }
  return slot;
}

}  // namespace teamInstance
