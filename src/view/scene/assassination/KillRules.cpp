/*
 * Holds the game's tables and arithmetic apart from any display object. The functions depend on
 * their arguments alone, while ItemShare carries its running totals from one feed to the next.
 */
#include "view/scene/assassination/KillRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace assassination {

const std::vector<int>& wave(int index) {
  static const std::array<std::vector<int>, kWaves> kTable{{{1, 2},           {2, 3, 4},
                                                            {5, 6, 1, 2},     {3, 4, 5, 6, 1},
                                                            {2, 3, 4, 99, 5}, {6, 1, 2, 3, 4, 5},
                                                            {2, 6, 4, 5, 99}, {1, 2, 5, 6, 3},
                                                            {2, 1, 3, 4, 5},  {2, 5, 3, 99, 4},
                                                            {1, 2, 1, 3, 4},  {6, 3, 99, 2, 5},
                                                            {1, 3, 99, 4, 5}, {1, 2, 3, 4, 5},
                                                            {1, 2, 3, 4, 99}, {3, 1, 2, 4, 99, 6},
                                                            {3, 2, 1, 99, 5}, {5, 3, 6, 2, 1, 3, 4},
                                                            {1, 99, 2, 3, 6}, {99, 3, 3, 1, 2},
                                                            {1, 2, 4, 5, 6},  {2, 99, 1, 6, 5},
                                                            {4, 3, 2, 99, 1}, {2, 99, 5, 6, 1},
                                                            {6, 3, 1, 2, 4}}};
  // Clamping makes any index usable: -1 gives the first wave, and 25 or more repeats the last.
  return kTable.at(static_cast<std::size_t>(std::clamp(index, 0, kWaves - 1)));
}

int hitRadius(int kind) {
  switch (kind) {
    case 1: return 52;
    case 2: return 50;
    case 3: return 40;
    case 4: return 55;
    case 5: return 45;
    case 6: return 67;
    case kPoison: return 45;
    default: return 0;
  }
}

std::optional<double> segmentCut(int x1, int y1, int x2, int y2, int xc, int yc, int radius) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double lengthSquared = dx * dx + dy * dy;
  // A segment without length has no direction, and would divide by zero below.
  if (lengthSquared == 0) return std::nullopt;
  // t is where the circle's centre projects onto the segment, 0 at the start and 1 at the end.
  // From (0, 0) to (20, 0) with the centre at (10, 30), t is 0.5 and d is 30, so a radius of 40 is
  // cut at angle 0.
  const double t = ((yc - y1) * dy + (xc - x1) * dx) / lengthSquared;
  double d = 0;
  if (t >= 0 && t <= 1) {
    d = std::hypot(x1 + t * dx - xc, y1 + t * dy - yc);
  } else {
    d = std::hypot(x1 - xc, y1 - yc);
    if (d > 4) d = std::hypot(x2 - xc, y2 - yc);
  }
  if (d > radius) return std::nullopt;
  // Short moves do not cut: a length of 9.9 truncates to 9 and is refused.
  if (static_cast<int>(std::sqrt(lengthSquared)) < 10) return std::nullopt;
  return std::atan2(dy, dx);
}

// Fractions carry over between cuts. A cap of 25 makes per 0.5, so the first feed gives 0, the
// second 1 and the third 0; a cap of 0 gives nothing.
int ItemShare::feed() {
  accumulated += per;
  if (accumulated - gained < 1 || gained >= cap) return 0;
  const int before = gained;
  gained = std::min(cap, gained + static_cast<int>(accumulated - gained));
  return gained - before;
}

std::string clockText(int seconds) {
  seconds = std::max(seconds, 0);
  char text[16];
  // The minutes wrap at 100 to stay two digits wide: 75 gives "01:15" and 6000 gives "00:00".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60 % 100, seconds % 60);
  return text;
}

}  // namespace assassination
