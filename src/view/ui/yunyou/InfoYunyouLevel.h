// One wandering region: its counts, the prices of a cycle's boxes, its drop list and the boxes turned in this cycle.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoYunyouLevel : RefCounted {
  // A turned box: its number, 0 to 7, and the wandering entry it gave.
  using TurnedBox = std::pair<int, int>;
  static constexpr int kBoxesPerCycle = 4;

  InfoYunyouLevel(const Value& region, int oneKeyTimes);

  // Empties the obtained entries, then takes every value in order; a list and a keyed object read alike.
  void updateLeftItemState(const Value& values);
  // The number of boxes turned in this cycle.
  int turned() const { return yunyouStatus ? static_cast<int>(yunyouStatus->size()) : 0; }
  // The price of the next box, or -1 when the cycle's boxes are all turned.
  int nextPrice() const;

  int id = 0;
  int level = 0;
  int needUserLev = 0;
  int count = 0;
  std::vector<int> silvers;
  std::vector<int> list;
  std::vector<int> yunyouLeftItemState;
  std::optional<std::vector<TurnedBox>> yunyouStatus;  // None while no cycle is under way.
  int freeCount = 0;
  int reflashGold = 0;
  int reflashCount = 0;
  int one_key_silver = 0;
  int one_key_token = 0;
  int one_key_times = 0;
};
