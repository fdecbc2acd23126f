// Points, rectangles and affine transforms. The constructors take any kind of number, so braces never narrow.
#pragma once

#include <concepts>
#include <numbers>

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Point {
  constexpr Point() = default;
  constexpr Point(Number auto x, Number auto y) : x(x), y(y) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
  double length() const;

  double x = 0;
  double y = 0;
};

struct Size {
  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height) : width(width), height(height) {}
  bool operator==(const Size&) const = default;

  double width = 0;
  double height = 0;
};

struct Rect {
  constexpr Rect() = default;
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : x(x), y(y), width(width), height(height) {}

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point topLeft() const { return {x, y}; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
  bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
  Rect intersected(const Rect& other) const;
  // A rectangle with neither width nor height counts as nothing.
  Rect united(const Rect& other) const;
  // The nearest point within the rectangle, edges included.
  Point clamp(Point p) const;
  bool operator==(const Rect&) const = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double radians);

  constexpr Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The box around the mapped rectangle.
  Rect map(const Rect& rect) const;
  // This transform first, then `next`.
  constexpr Matrix then(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
  }
  constexpr double determinant() const { return a * d - b * c; }
  // A transform that flattens the plane has no inverse; its stand-in maps everything to the origin.
  Matrix inverted() const;
  bool operator==(const Matrix&) const = default;

  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
