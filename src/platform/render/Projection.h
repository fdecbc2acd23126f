// A transform of the plane that may have perspective, and the rounding of rectangles to pixels.
#pragma once

#include "platform/base/Geometry.h"

// Maps a point by `affine`, then divides it by its depth.
struct Projection {
  Projection(const Matrix& matrix = {}) : affine(matrix) {}
  // Turns the plane about the vertical line at `axisX`, as seen from `distance` in front of the point `eye`.
  static Projection turnedAboutY(double radians, double axisX, Point eye, double distance);

  bool isFlat() const { return wx == 0 && wy == 0 && w == 1; }
  // Whether rectangles stay upright rectangles.
  bool isUpright() const { return isFlat() && affine.b == 0 && affine.c == 0; }
  double depth(Point p) const { return wx * p.x + wy * p.y + w; }
  // The box around the mapped rectangle.
  Rect map(const Rect& rect) const;
  // `inner` first, then this.
  Projection after(const Projection& inner) const;

  Matrix affine;
  double wx = 0, wy = 0, w = 1;
};

// Both results are whole numbers that fit an int, whatever they are given.
Rect nearestPixels(const Rect& rect);
Rect enclosingPixels(const Rect& rect);
