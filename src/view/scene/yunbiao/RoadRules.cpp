/*
 * Computes paging, runways and robbery shares from the arguments alone, with no state kept between
 * calls.
 */
#include "view/scene/yunbiao/RoadRules.h"

#include <algorithm>
#include <cmath>

namespace RoadRules {

int lastPage(int count) { return count <= 0 ? 0 : (count + kPerPage - 1) / kPerPage - 1; }

int wrapPage(int page, int count) {
  const int last = lastPage(count);
  if (page < 0) return last;
  if (page > last) return 0;
  return page;
}

// The page must already be wrapped. With 9 records, page 2 would start at 8 and run past the end,
// so it starts at 5.
PageSlice pageSlice(int page, int count) {
  if (count <= 0) return {};
  if (count < kPerPage) return {0, count};
  const int first = kPerPage * page;
  if (first + kPerPage > count) return {count - kPerPage, kPerPage};
  return {first, kPerPage};
}

int freeRunway(const std::vector<bool>& taken) {
  for (int runway = 0; runway < kRunways; ++runway) {
    if (runway >= static_cast<int>(taken.size()) || !taken[runway]) return runway;
  }
  return 0;
}

double jishuan(double load, int ownerLevel, int playerLevel) {
  const int gap = playerLevel - ownerLevel;
  // A gap of 10 leaves a factor of 15, so a load of 1000 gives 90 of the full 120.
  const double factor = std::max(20 - std::max(gap - 5, 0), 0);
  return std::floor(load * 0.12 * factor * 0.05);
}

Share share(double load, int ownerLevel, int playerLevel) {
  const double full = jishuan(load, playerLevel, playerLevel);
  // A load of 8 floors to 0, which must not become the divisor.
  if (full == 0) return {};
  const double ratio = jishuan(load, ownerLevel, playerLevel) / full;
  return {ratio < 1, ratio};
}

}  // namespace RoadRules
