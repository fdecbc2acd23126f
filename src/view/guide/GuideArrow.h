// The reach of the tutorial bubble's arrow and box on the screen: what its arrow runs across and where its box's rim
// lies, as the bubble places itself and as a run that checks it sees it.
#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace GuideArrow {

// The arrow from its tip to the middle of its base on the box, in screen pixels: widening from the tip to `halfWidth`
// at the base, and never thinner than `thinnest` either side, as a letter close by its point is no longer read.
struct Shaft {
  Point tip;
  Point base;
  double halfWidth = 0;
  double thinnest = 0;
};

// Whether the arrow lies over more than `sliver` of the box, leaving out its first `pastTip` pixels from the tip.
bool meets(const Shaft& shaft, const Rect& box, double sliver = 0, double pastTip = 0);

// The lines of a text, from the boxes of its letters in reading order: the room between its words is part of the line
// they stand on, as an arrow through it still cuts the words apart. Each line's box keeps the middle half of its
// height.
std::vector<Rect> linesOf(const std::vector<Rect>& letters);

// Points along the rim of a box with rounded corners, about `step` apart, a pixel inside it: what meets them touches
// the box.
std::vector<Point> rimOf(const Rect& box, double radius, double step);

}  // namespace GuideArrow
