// One daily task.
#pragma once

#include "model/tb/Columns.h"

// Turns one TB_DAILY_TASK row into typed fields at construction; a column that is not in the list
// here is not read.
struct DailyTaskTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_DAILY_TASK;

  explicit DailyTaskTb(const Value& row) {
    copyColumns(row, CopyRule::Direct,
                {{"id", id}, {"task_type", type}, {"task_desc", desc}, {"para_max", max}, {"icon_id", iconID}});
  }

  int id = 0;
  int type = 0;
  std::string desc;
  int max = 0;
  int iconID = 0;
};
