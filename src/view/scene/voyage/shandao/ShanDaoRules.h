// The merchant way's display rules: the gauge's fill, the board's places, and which cells an attempt lights.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace ShanDaoRules {

inline constexpr int kCells = 12;
inline constexpr int kLitAfterAttempt = 3;

// Experience over the maximum in whole percent, held to 0..100; 0 for a maximum of 0.
int percent(int exp, int max);
// The height of the gauge clip's fill part for that percent: it rises 105 pixels from empty to full.
int fillY(int percent);
// Cell 1 to 12 of the board, four a line.
Point cellPosition(int cell);

struct Lit {
  int cell;
  bool mantra;  // A ball flies from it to the gauge.
};
// The cells lit after an attempt that hit `gain` mantras. Both lists come shuffled; the k-th of the three places takes
// the k-th mantra while k is below the gain, else the k-th other cell, when there is one.
std::vector<Lit> litCells(const std::vector<int>& mantras, const std::vector<int>& others, int gain);
// The cells 1 to 12 that are no mantra, in order.
std::vector<int> otherCells(const std::vector<int>& mantras);

}  // namespace ShanDaoRules
