/*
 * Pure calculations without state, which turn experience, cell numbers and attempt results into
 * what the board and gauge draw.
 */
#include "view/scene/voyage/shandao/ShanDaoRules.h"

#include <algorithm>

namespace ShanDaoRules {

namespace {

constexpr int kEmptyY = 159;
constexpr int kRise = 105;
constexpr int kColumns = 4;
constexpr Size kPitch{151, 73};

}  // namespace

int percent(int exp, int max) {
  // The division is done in double: 1 of 3 gives 33, where whole numbers would give 0.
  if (max <= 0) return 0;
  return std::clamp(static_cast<int>(static_cast<double>(exp) / max * 100), 0, 100);
}

// Smaller y is higher: 0 gives 159, 50 gives 107 and 100 gives 54.
int fillY(int percent) { return kEmptyY - kRise * percent / 100; }

Point cellPosition(int cell) {
  // Cell 6 is the second of the second line: 151, 73.
  return {((cell - 1) % kColumns) * kPitch.width, ((cell - 1) / kColumns) * kPitch.height};
}

std::vector<Lit> litCells(const std::vector<int>& mantras, const std::vector<int>& others, int gain) {
  std::vector<Lit> lit;
  for (int k = 0; k < kLitAfterAttempt; ++k) {
    // Both lists share the index k: with a gain of 1, places two and three take others[1] and
    // others[2], and others[0] stays unused.
    if (k < std::ssize(mantras) && k < gain) {
      lit.push_back({mantras[k], true});
    } else if (k < std::ssize(others)) {
      lit.push_back({others[k], false});
    }
  }
  return lit;
}

std::vector<int> otherCells(const std::vector<int>& mantras) {
  std::vector<int> others;
  for (int cell = 1; cell <= kCells; ++cell) {
    if (std::find(mantras.begin(), mantras.end(), cell) == mantras.end()) others.push_back(cell);
  }
  return others;
}

}  // namespace ShanDaoRules
