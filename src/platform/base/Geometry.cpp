/*
 * Does the rectangle and matrix arithmetic that is too long for the header. Results are new
 * values, and degenerate input gives a defined result, not an error.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>

double Point::length() const { return std::hypot(x, y); }

Rect Rect::intersected(const Rect& other) const {
  const Point from(std::max(x, other.x), std::max(y, other.y));
  // Disjoint spans give a negative width: 0 to 10 and 20 to 30 give 10 - 20 = -10, hence the empty
  // rectangle.
  const Rect common(from.x, from.y, std::min(right(), other.right()) - from.x,
                    std::min(bottom(), other.bottom()) - from.y);
  return common.isEmpty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const {
  if (size() == Size()) return other;
  if (other.size() == Size()) return *this;
  const Point from(std::min(x, other.x), std::min(y, other.y));
  return {from.x, from.y, std::max(right(), other.right()) - from.x, std::max(bottom(), other.bottom()) - from.y};
}

Point Rect::clamp(Point p) const { return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))}; }

Matrix Matrix::rotation(double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

// Adds up the mapped edge vectors. A 10 by 20 box at the origin, turned by 90 degrees, has across
// (0, 10) and down (-20, 0), so its box starts at (-20, 0) and measures 20 by 10.
Rect Matrix::map(const Rect& rect) const {
  const Point origin = map(rect.topLeft());
  const Point across(a * rect.width, b * rect.width);
  const Point down(c * rect.height, d * rect.height);
  return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
  const double det = determinant();
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}
