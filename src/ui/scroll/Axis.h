// Lets one implementation serve a widget's horizontal and vertical forms.
#pragma once

#include "platform/display/DisplayObject.h"

// Translates between a distance along one direction and the x and y of points, sizes, rectangles
// and display objects. Its single flag is set through horizontal() or vertical(), as the
// constructor is private, and the other methods branch on it.
class Axis {
 public:
  static constexpr Axis horizontal() { return Axis(true); }
  static constexpr Axis vertical() { return Axis(false); }

  constexpr bool isHorizontal() const { return horizontal_; }
  constexpr double of(Point point) const { return horizontal_ ? point.x : point.y; }
  constexpr double of(Size size) const { return horizontal_ ? size.width : size.height; }
  constexpr double across(Size size) const { return horizontal_ ? size.height : size.width; }
  // point(5, 2) is (5, 2) on the horizontal axis and (2, 5) on the vertical one.
  constexpr Point point(double along, double across = 0) const {
    return horizontal_ ? Point(along, across) : Point(across, along);
  }
  // With the default breadth of 0, a rectangle used as drag limits allows no movement across the
  // axis.
  constexpr Rect rect(double from, double length, double breadth = 0) const {
    return horizontal_ ? Rect(from, 0, length, breadth) : Rect(0, from, breadth, length);
  }

  double lengthOf(const DisplayObject& object) const { return horizontal_ ? object.width() : object.height(); }
  void place(DisplayObject& object, double at) const { horizontal_ ? object.setX(at) : object.setY(at); }
  TweenProps to(double at) const { return horizontal_ ? TweenProps{.x = at} : TweenProps{.y = at}; }

 private:
  constexpr explicit Axis(bool horizontal) : horizontal_(horizontal) {}

  bool horizontal_;
};
