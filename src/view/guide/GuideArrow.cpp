/*
 * Measures the tutorial arrow and its box with plain geometry and keeps no state between calls.
 * meets walks along the arrow and tests its width against a box at each point. linesOf turns the
 * boxes of letters into boxes of lines, and rimOf turns a rounded box into points along its edge.
 * All sizes and places must be in the same coordinates.
 */
#include "view/guide/GuideArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GuideArrow {

namespace {

constexpr double kSampleStep = 2;  // Pixels between the points along the arrow at which it is measured.

// 0 inside the box, otherwise the straight way to its nearest point: from (13, 14) to a box from 0
// to 10 both ways it is 3 across and 4 down, so 5.
double distance(Point at, const Rect& box) {
  const double dx = std::max({box.x - at.x, 0.0, at.x - box.right()});
  const double dy = std::max({box.y - at.y, 0.0, at.y - box.bottom()});
  return std::hypot(dx, dy);
}

}  // namespace

bool meets(const Shaft& shaft, const Rect& box, double sliver, double pastTip) {
  if (box.isEmpty()) return false;
  // Runs from the tip to the base, so t below is 0 at the tip and 1 at the base.
  const Point along = shaft.base - shaft.tip;
  const double length = std::hypot(along.x, along.y);
  // Also keeps `steps` at 1 or more, which the division by it needs.
  if (length < 1) return false;
  // Rounded up, so the points never lie further apart than kSampleStep: a length of 9 gives 5
  // steps of 1.8.
  const int steps = static_cast<int>(std::ceil(length / kSampleStep));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    if (t * length < pastTip) continue;
    const Point at = shaft.tip + along * t;
    // Its middle inside the box, or its side more than the sliver past the box's edge.
    const double reach = std::max(shaft.halfWidth * t, shaft.thinnest);
    // With a halfWidth of 10, the middle of the arrow reaches 5 to the side. A box 3 away is
    // covered by 2, which meets it for a sliver of 1 but not for one of 2.
    if (box.contains(at) || reach - distance(at, box) > sliver) return true;
  }
  return false;
}

// Each letter is compared with the newest line alone, so letters out of reading order would split
// a line in two.
std::vector<Rect> linesOf(const std::vector<Rect>& letters) {
  std::vector<Rect> lines;
  for (const Rect& letter : letters) {
    if (letter.isEmpty()) continue;
    // A letter whose middle stands within the line's height goes on along it; one below or above begins another.
    Rect* line = lines.empty() ? nullptr : &lines.back();
    const double middle = letter.center().y;
    if (line && middle >= line->y && middle <= line->bottom()) {
      *line = line->united(letter);
    } else {
      lines.push_back(letter);
    }
  }
  // A line at y 100 with height 40 becomes y 110 with height 20. This waits until all letters are
  // placed, as the loop above needs the full heights to match them.
  for (Rect& line : lines) line = {line.x, line.y + line.height / 4, line.width, line.height / 2};
  return lines;
}

std::vector<Point> rimOf(const Rect& box, double radius, double step) {
  std::vector<Point> rim;
  if (box.isEmpty()) return rim;
  constexpr double kInside = 1;
  const Rect inner = box.inflated(-kInside);
  // The radius shrinks with the inset and stops at half the shorter side, or the straight edges
  // would run backwards. A 100 by 20 box with radius 30 has an inner box of 98 by 18 and so gets
  // 9.
  radius = std::clamp(radius - kInside, 0.0, std::min(inner.width, inner.height) / 2);
  const auto edge = [&](Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A length of 50 at step 20 takes 3 steps and 4 points. At least one step keeps an edge of no
    // length from dividing by zero; `step` itself must be above 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= steps; ++i) rim.push_back(from + (to - from) * (static_cast<double>(i) / steps));
  };
  edge({inner.x + radius, inner.y}, {inner.right() - radius, inner.y});
  edge({inner.x + radius, inner.bottom()}, {inner.right() - radius, inner.bottom()});
  edge({inner.x, inner.y + radius}, {inner.x, inner.bottom() - radius});
  edge({inner.right(), inner.y + radius}, {inner.right(), inner.bottom() - radius});
  // The rounded corners, at a third and two thirds of their arcs.
  const Point centres[] = {{inner.x + radius, inner.y + radius},
                           {inner.right() - radius, inner.y + radius},
                           {inner.x + radius, inner.bottom() - radius},
                           {inner.right() - radius, inner.bottom() - radius}};
  // In the order of `centres`; y grows downwards, so -1 points up.
  const Point outward[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int corner = 0; corner < 4; ++corner) {
    // The arcs' ends are already there as the ends of the straight edges.
    for (const double angle : {std::numbers::pi / 6, std::numbers::pi / 3}) {
      const Point way{outward[corner].x * std::cos(angle), outward[corner].y * std::sin(angle)};
      rim.push_back(centres[corner] + way * radius);
    }
  }
  return rim;
}

}  // namespace GuideArrow
