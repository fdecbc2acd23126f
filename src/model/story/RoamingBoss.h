// A roaming boss. Its list card, its detail and its award cards share the one record.
#pragma once

#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class RoamingBoss : public RefCounted {
 public:
  // The order of the list: by stage from high to low, compared as text; with `bountyFirst`, marked bosses lead.
  static void sort(std::vector<Ref<RoamingBoss>>& bosses, bool bountyFirst);

  explicit RoamingBoss(const Value& row);

  // The server's row as it now stands, to travel through a battle and back.
  Value toValue() const;
  bool isMarked() const { return is_xlbm > 0; }

  int npc_task_id = 0;
  int chapter_id = 0;
  int is_xlbm = 0;           // The bounty mark.
  bool is_received = false;  // A card award has been won and waits to be picked.
  int pk_rest_times = 0;
  int pk_max_times = 0;
  DropList drops;
  DropList award_drop;  // One for each card.

 private:
  Value row_;
};
