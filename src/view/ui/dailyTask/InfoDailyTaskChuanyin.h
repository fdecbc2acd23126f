// One message that the player may post for activity tokens.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct DailyTaskWeiboTb;

struct InfoDailyTaskChuanyin {
  explicit InfoDailyTaskChuanyin(const Value& entry);
  bool operator==(const InfoDailyTaskChuanyin& other) const { return serial == other.serial; }

  int id = 0;
  std::string text;
  Ref<DailyTaskWeiboTb> tb;
  int serial = 0;  // Tells apart two entries of one id that two openings of the list made.
};
