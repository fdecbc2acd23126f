// The escort road's arithmetic, apart from any display: which carts a page shows, where a new cart drives, and what a
// robbery takes across a gap of levels.
#pragma once

#include <cstddef>
#include <vector>

namespace RoadRules {

inline constexpr int kPerPage = 4;
inline constexpr int kRunways = 4;

// The last page index; 0 for an empty road.
int lastPage(int count);
// A page below 0 wraps to the last, one beyond the last to the first.
int wrapPage(int page, int count);
// The first record and how many a page shows. The last page is filled up with carts of the page before it.
struct PageSlice {
  int first = 0;
  int size = 0;
};
PageSlice pageSlice(int page, int count);
// The lowest free runway, else runway 0.
int freeRunway(const std::vector<bool>& taken);

// The load that a robbery takes from a cart of an owner at `ownerLevel`, for a robber at `playerLevel`: 12 % up to 5
// levels above the owner, a twentieth less for each further level, nothing from 25 levels above.
double jishuan(double load, int ownerLevel, int playerLevel);
// How much of the full share the gap leaves; none when nothing could be taken at any gap.
struct Share {
  bool reduced = false;  // Below 1.
  double ratio = 0;
};
Share share(double load, int ownerLevel, int playerLevel);

}  // namespace RoadRules
