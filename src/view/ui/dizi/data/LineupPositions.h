// The three positions of the fighting line-up.
#pragma once

inline constexpr int kLineupSize = 3;

// The player level that opens position 1, 2 or 3.
constexpr int lineupOpenLevel(int position) {
  constexpr int kLevels[kLineupSize] = {0, 16, 28};
  return kLevels[position - 1];
}
