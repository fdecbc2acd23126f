// What tells a tap from a swipe in the lists of the GPU layer.
#pragma once

#include <cmath>

inline bool isTapTravel(double horizontalTravel) { return std::abs(horizontalTravel) < 20; }
