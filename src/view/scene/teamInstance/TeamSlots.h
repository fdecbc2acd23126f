// The twenty team slots of one instance group, as the team list shows them, and what each push of the list changes.
#pragma once

#include <array>
#include <optional>

#include "platform/data/Value.h"

namespace teamInstance {

class TeamSlots {
 public:
  static constexpr int kCount = 20;
  static constexpr int kMembers = 4;
  enum PushType { kAdded = 2, kJoined = 3, kLeft = 4, kGone = 5, kInspired = 7 };

  // Each slot takes the row whose "no" names it; a slot that no row names is empty.
  void fill(const Value& teamList);
  // Applies one push {type, info} for the list of `group`, and gives the slot it changed, or -1. A team is looked for
  // among the rows shown, so that one a push has added can change or go as well.
  int apply(const Value& push, int group);

  const std::optional<Value>& at(int slot) const { return rows_.at(slot); }

 private:
  int slotOf(int teamId) const;

  std::array<std::optional<Value>, kCount> rows_;
};

}  // namespace teamInstance
