// How far in from each edge the stretchable middle of a nine-slice picture begins.
#pragma once

#include "platform/base/Geometry.h"

struct Padding {
  constexpr Padding() = default;
  constexpr Padding(double all) : Padding(all, all) {}
  constexpr Padding(double vertical, double horizontal) : Padding(vertical, horizontal, vertical, horizontal) {}
  constexpr Padding(double top, double right, double bottom, double left)
      : top(top), right(right), bottom(bottom), left(left) {}

  // The middle of a box of that size.
  constexpr Rect getScale9Grid(double width, double height) const {
    return {left, top, width - left - right, height - top - bottom};
  }

  bool operator==(const Padding&) const = default;

  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;
};

inline constexpr Padding kDefaultPadding{35};
