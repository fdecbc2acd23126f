// One chest of the card-flip sign-in's bar: its contents, its state, where it stands and what it is called.
#pragma once

#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"

struct InfoSignBox {
  static constexpr int kClosed = 0, kClaimable = 1, kClaimed = 2;

  InfoSignBox(const Value& entry, const std::vector<int>& thresholds);

  DropList drop;
  int can_get = 0;
  int can_point = 0;
  std::string box_name;
  int box_color = 1;
  int drop_id = 0;
  // 1 green, 2 purple, 3 gold: the stretch of the bar it stands in; 0 past the last.
  int boxType = 0;
};
