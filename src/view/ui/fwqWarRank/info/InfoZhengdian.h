// The hourly spending ranking: its tiers, the time left in the hour, and the player's ranks and claim.
#pragma once

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoZhengdian : RefCounted {
  explicit InfoZhengdian(const Value& answer)
      : info(answer["info"]),
        left_time(answer["left_time"].toNumber()),
        can_receive(answer["can_receive"].toInt()),
        is_receive(answer["is_receive"].toInt()),
        last_rank(answer["last_rank"].toInt()),
        this_rank(answer["this_rank"].toInt()),
        hour_time(answer["hour_time"].toInt()),
        max_rank(answer["max_rank"].toInt()) {}

  // Whether the last hour's rank won nothing.
  bool lastRankMissed() const { return last_rank > max_rank || last_rank <= 0; }

  Value info;
  double left_time = 0;
  int can_receive = 0;
  int is_receive = 0;
  int last_rank = 0;
  int this_rank = 0;
  int hour_time = 0;
  int max_rank = 0;
};
