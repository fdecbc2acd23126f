// The player's own arena standing, from the login answer's `champion_data`.
#pragma once

#include "platform/data/Value.h"

struct InfoUserArena {
  InfoUserArena() = default;
  explicit InfoUserArena(const Value& entry)
      : integral(entry["point"].toInt()),
        lastNum(entry["match_num"].toInt()),
        maxNum(entry["match_max"].toInt()),
        buyNum(entry["match_time_buy"].toInt()),
        comboWinNum(entry["combo_winner"].toInt()),
        groupId(entry["group"].toInt()),
        teamId(entry["team"].toInt()),
        rankNum(entry["rank"].toInt()),
        iconId(entry["icon_id"].toInt()),
        lastTime(entry["yest_award"].toInt()),
        canAward(entry["yest_award_flag"].toInt() != 0),
        yestRank(entry["yest_rank"].toInt()),
        fresh_lefttime(entry["refresh_left_time"].toInt()),
        is_free(entry["is_free"].toInt()),
        get_award_time(entry["get_award_time"].toInt()) {}

  int integral = 0;  // Points.
  int lastNum = 0;   // Challenges left.
  int maxNum = 0;
  int buyNum = 0;
  int comboWinNum = 0;
  int groupId = 0;
  int teamId = 0;  // 1 to 8.
  int rankNum = 0;
  int iconId = 0;
  int lastTime = 0;
  bool canAward = false;  // The daily award can be taken now.
  int yestRank = 0;
  int fresh_lefttime = 0;  // Seconds until the opponents change.
  int is_free = 0;         // Above 0: the next refresh costs nothing.
  int get_award_time = 0;  // Seconds until the daily award; 0 or less: no countdown.
};
