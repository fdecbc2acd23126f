// The rules of the fishing pond that need no display: the activity boxes, the catch log and the net's place.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "platform/base/Geometry.h"

namespace FishRules {

inline constexpr int kCycle = 500;
inline constexpr std::array<int, 3> kThresholds{100, 200, 500};

struct ActiveState {
  std::array<bool, 3> open{};
  int goal = 0;    // The box, 0 to 2, under which the counter stands.
  int points = 0;  // Within the cycle.
};
ActiveState active(int fishActive);

// The last three lines, oldest first.
void addLine(std::deque<std::string>& lines, std::string line);

// The net's top left corner for a scene, from the position file; (330, 245) when it has no entry.
Point netPosition(const std::string& xml, int scene);

}  // namespace FishRules
