// The daily tasks as the server last sent them: the day's tasks, the refreshes left, the share count and the player's
// activity tokens, which the player model does not hold. Every view of the daily tasks reads and updates this one
// record.
#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct DailyTaskTb;

struct InfoDailyTaskSingle {
  static constexpr int kUnfinished = -1;
  static constexpr int kClaimable = 0;
  static constexpr int kClaimed = 1;

  explicit InfoDailyTaskSingle(const Value& row);

  int task_id = 0;
  int task_para = 0;
  int status = kUnfinished;
  int task_award = 0;
  Ref<DailyTaskTb> tb;  // Empty when the table has no such task.
};

struct InfoDailyTaskPanel {
  explicit InfoDailyTaskPanel(const Value& content);

  // Refills the tasks and the two counts from a refresh's content; the token count stays.
  void updateList(const Value& content);

  int numHuoyueling = 0;
  std::vector<InfoDailyTaskSingle> infoList;
  int refreshLast = 0;
  int chuanyinNum = 0;
};
