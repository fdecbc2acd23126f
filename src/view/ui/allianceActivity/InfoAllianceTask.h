// The member's alliance task, as the task replies' `info` gives it.
#pragma once

#include "platform/data/Value.h"

struct InfoAllianceTask {
  static constexpr int kOffered = -1;
  static constexpr int kTaken = 0;
  static constexpr int kDone = 1;

  explicit InfoAllianceTask(const Value& info) { update(info); }

  void update(const Value& info) {
    uid = info["uid"].toInt();
    task_id = info["task_id"].toInt();
    task_para = info["task_para"].toInt();
    today_done_task = info["today_done_task"].toInt();
    status = info["status"].toInt();
    const Value& row = info["sys_task"];
    sys_task = row.isObject() && !row.empty() ? row : Value();
    const Value& award = info["task_award"];
    alliance_contribute = award["alliance_contribute"].toInt();
    alliance_honor = award["alliance_honor"].toInt();
    alliance_silver = award["alliance_silver"].toInt();
  }

  int uid = 0;
  int task_id = 0;  // 0: no task.
  int task_para = 0;
  int today_done_task = 0;
  int status = kOffered;
  Value sys_task;  // `task_title`, `task_desc`, `para_max`, `entrance`; undefined when the server sent none.
  int alliance_contribute = 0;
  int alliance_honor = 0;
  int alliance_silver = 0;
};
