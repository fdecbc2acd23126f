// The chance in whatever falls from the sky: leaves, snow and petals.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Geometry.h"
#include "platform/base/Random.h"

namespace Falling {

inline double randomScale() { return std::max(Random::real(), 0.4); }

// `angle` is in radians: 0 points right, and half of pi straight down.
inline Point step(double angle, double speed) { return Point(std::cos(angle), std::sin(angle)) * speed; }

// One frame's way of something light: downward and to either side, and faster the nearer it is.
inline Point randomFlutter(double scale, double baseSpeed) {
  return step(Random::between(0.2, 0.8) * std::numbers::pi, 2 * scale + baseSpeed);
}

// What has left the field comes back: at the top anywhere, or at the other side.
inline Point wrapped(Point at, Size field) {
  if (at.y > field.height) at = {Random::real() * field.width, 0};
  if (at.x < 0) return {field.width, at.y};
  return at.x > field.width ? Point(0, at.y) : at;
}

}  // namespace Falling
