// The month card's state as the server last sent it.
#pragma once

#include "platform/data/Value.h"

struct InfoYueka {
  InfoYueka() = default;
  explicit InfoYueka(const Value& content)
      : is_activated(content["is_activated"].toInt()),
        total_count(content["total_count"].toInt()),
        is_today_get(content["is_today_get"].toInt()),
        left_day(content["left_day"].toInt()),
        is_extra(content["is_extra"].toInt()) {}

  // Today's gold can be claimed.
  bool canClaim() const { return is_today_get == 0 || is_today_get == 2; }

  int is_activated = 0;
  int total_count = 0;
  int is_today_get = 0;
  int left_day = 0;
  int is_extra = 0;  // 1: the gold card.
};
