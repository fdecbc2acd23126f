// The slash game's rules that need no display: the wave table, hit radii, the blade's segment test, the item shares
// and the result panel's thresholds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assassination {

inline constexpr int kPoison = 99;
inline constexpr int kGravity = 2;
inline constexpr int kWaves = 25;
inline constexpr int kFirstWaveMs = 50;
inline constexpr int kWaveGapMs = 3000;
inline constexpr int kLives = 3;
inline constexpr int kSeconds = 60;
inline constexpr int kShareParts = 50;
inline constexpr int kShareThreshold = 120;  // Points a game needs to be shared.

const std::vector<int>& wave(int index);
int hitRadius(int kind);

// The angle of a cut when the segment from (x1, y1) to (x2, y2) meets the circle; none when it misses.
std::optional<double> segmentCut(int x1, int y1, int x2, int y2, int xc, int yc, int radius);

// One kind of item gained in a game: a real share per feeding cut, paid out in whole units up to the cap.
struct ItemShare {
  explicit ItemShare(int cap = 0) : cap(cap), per(cap / static_cast<double>(kShareParts)) {}
  // Feeds one cut; gives the units it added.
  int feed();

  int cap;
  double per;
  double accumulated = 0;
  int gained = 0;
};

// "mm:ss", "00:00" at zero or below.
std::string clockText(int seconds);

}  // namespace assassination
