// The geometry of one wheel of the lovers' festival: five portraits on a circle of radius 465, 0.25 rad apart, kept
// within a band of 2.5 slots around the wheel's middle, so that one leaving an end comes back in at the other. The
// right wheel mirrors the left. Angles grow clockwise on screen, since y grows downwards.
#pragma once

#include <array>

#include "platform/base/Geometry.h"

class ScrollRoleManager {
 public:
  static constexpr double kRadius = 465;
  static constexpr double kSlotSpace = 0.25;
  static constexpr double kHalfBand = 0.625;
  static constexpr double kBand = 1.25;
  static constexpr double kNear = 0.125;

  explicit ScrollRoleManager(int type);

  int type() const { return type_; }
  // The slot angles of list index 0 (lowest) to 4 (highest).
  const std::array<double, 5>& slotAngles() const { return slots_; }
  double middle() const { return middle_; }

  Point getPointFromAngle(double angle) const;
  // The angle of the offset plus the slot angle, brought back into the band.
  double cutAngle(double offset, double slotAngle) const;
  double relative(double angle) const;
  bool isNear(double angle) const;
  // The change of offset that brings the angle to the middle.
  double getNearSpace(double angle) const;
  double getAngleToCenter(double x, double y) const;
  double getAddAngle(Point from, Point to) const;

 private:
  int type_;
  double centreX_;
  double middle_;
  std::array<double, 5> slots_;
};
