// One entry of the schedule table.
#pragma once

#include "model/tb/Columns.h"

// Copies one TB_SCHEDULE row into fields at construction, with each cost in a field of its own.
struct ScheduleTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SCHEDULE;

  explicit ScheduleTb(const Value& row) {
    // The Truthy rule skips a value that is absent, 0 or empty. The record is new here, so a
    // skipped column reads as the default set below: a consume_silver of 0 leaves the field at 0.
    copyColumns(row, CopyRule::Truthy,
                {{"id", schedule_id},
                 {"name", name},
                 {"icon_id", icon_id},
                 {"description", description},
                 {"type", type},
                 {"schedule_time", schedule_time},
                 {"consume_social_exp", consume_social_exp},
                 {"consume_fatigue", consume_fatigue},
                 {"consume_silver", consume_silver},
                 {"consume_action", consume_action},
                 {"consume_tried", consume_tried},
                 {"consume_gold", consume_gold},
                 {"consume_social", consume_social},
                 {"need_credit", need_credit}});
  }

  // Filled from the column "id", the only one here whose name differs from its field.
  int schedule_id = 0;
  std::string name;
  int icon_id = 0;
  std::string description;
  int type = 0;
  int schedule_time = 0;
  int consume_social_exp = 0;
  int consume_fatigue = 0;
  int consume_silver = 0;
  int consume_action = 0;
  int consume_tried = 0;
  int consume_gold = 0;
  int consume_social = 0;
  int need_credit = 0;
};
