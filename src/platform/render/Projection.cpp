/*
 * Chains and applies transforms that end in a division by depth, and rounds rectangles to pixels.
 * Points count as row vectors: `affine` gives the two numerators, and wx, wy and w the divisor.
 * Results with perspective or rounding go through `between`, which keeps their edges finite.
 */
#include "platform/render/Projection.h"

#include <algorithm>
#include <cmath>

namespace {

// An edge stays within 16777216 either way, so a width is at most 33554432 and still fits an int.
constexpr double kFar = 1 << 24;
// Corners level with the eye or behind it have a depth of zero or less. Held at this depth, they
// land far out instead of dividing by zero or flipping over.
constexpr double kNearestDepth = 1e-3;

// Not a number becomes the lower limit.
double limited(double value) { return value > -kFar ? std::min(value, kFar) : -kFar; }

Rect between(double left, double top, double right, double bottom) {
  // The edges are limited before the subtraction, as infinity minus infinity would not be a
  // number.
  return {limited(left), limited(top), limited(right) - limited(left), limited(bottom) - limited(top)};
}

}  // namespace

Projection Projection::turnedAboutY(double radians, double axisX, Point eye, double distance) {
  const double cosine = std::cos(radians);
  Projection turn;
  turn.wx = -std::sin(radians) / distance;
  // Makes the depth 1 on the axis, so that points there stay put. With wx = -0.001 and axisX =
  // 100, w is 1.1; at x = 200 the depth is 0.9, which enlarges.
  turn.w = 1 - turn.wx * axisX;
  turn.affine = {cosine + eye.x * turn.wx, eye.y * turn.wx, 0, 1, axisX * (1 - cosine) + eye.x * (turn.w - 1),
                 eye.y * (turn.w - 1)};
  return turn;
}

Rect Projection::map(const Rect& rect) const {
  if (isFlat()) return affine.map(rect);
  Point low(kFar, kFar);
  Point high(-kFar, -kFar);
  for (const double x : {rect.x, rect.right()}) {
    for (const double y : {rect.y, rect.bottom()}) {
      const Point p = affine.map(Point(x, y)) * (1 / std::max(depth({x, y}), kNearestDepth));
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  return between(low.x, low.y, high.x, high.y);
}

Projection Projection::after(const Projection& inner) const {
  const Matrix& m = inner.affine;
  if (isFlat() && inner.isFlat()) return m.then(affine);
  const Matrix& n = affine;
  // The product of two 3 by 3 matrices. Its w need not be 1: after a translation by 10 along x it
  // is 10 * wx + w, the outer depth at x = 10.
  Projection both({m.a * n.a + m.b * n.c + inner.wx * n.tx, m.a * n.b + m.b * n.d + inner.wx * n.ty,
                   m.c * n.a + m.d * n.c + inner.wy * n.tx, m.c * n.b + m.d * n.d + inner.wy * n.ty,
                   m.tx * n.a + m.ty * n.c + inner.w * n.tx, m.tx * n.b + m.ty * n.d + inner.w * n.ty});
  both.wx = m.a * wx + m.b * wy + inner.wx * w;
  both.wy = m.c * wx + m.d * wy + inner.wy * w;
  both.w = m.tx * wx + m.ty * wy + inner.w * w;
  return both;
}

Rect nearestPixels(const Rect& rect) {
  // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, where std::round would give -3.
  const auto nearest = [](double value) { return std::floor(value + 0.5); };
  return between(nearest(rect.x), nearest(rect.y), nearest(rect.right()), nearest(rect.bottom()));
}

Rect enclosingPixels(const Rect& rect) {
  return between(std::floor(rect.x), std::floor(rect.y), std::ceil(rect.right()), std::ceil(rect.bottom()));
}
