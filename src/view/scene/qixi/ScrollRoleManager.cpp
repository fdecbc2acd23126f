/*
 * Does the geometry of one of two mirrored wheels, turning angles into points and drags into
 * angles. Angles are compared as offsets from the wheel's middle, 0 on the left and pi on the
 * right, so one wrap and one nearness test serve both.
 */
#include "view/scene/qixi/ScrollRoleManager.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Into [-0.625, 0.625], both ends included; the remainder keeps the sign of the dividend.
double wrap(double r) {
  using M = ScrollRoleManager;
  if (r < -M::kHalfBand) return std::fmod(r - M::kHalfBand, M::kBand) + M::kHalfBand;
  // With a band of 1.25, an offset of 0.75 becomes fmod(1.375, 1.25) - 0.625 = -0.5: what leaves
  // one end enters at the other.
  if (r > M::kHalfBand) return std::fmod(r + M::kHalfBand, M::kBand) - M::kHalfBand;
  return r;
}

}  // namespace

// The centres lie one radius to either side, so both middle slots fall on the origin, and slots of
// equal index share a height.
ScrollRoleManager::ScrollRoleManager(int type)
    : type_(type),
      centreX_(type == 1 ? -kRadius : kRadius),
      middle_(type == 1 ? 0 : kPi),
      slots_(type == 1 ? std::array<double, 5>{0.5, 0.25, 0, -0.25, -0.5}
                       : std::array<double, 5>{kPi - 0.5, kPi - 0.25, kPi, -kPi + 0.25, -kPi + 0.5}) {}

Point ScrollRoleManager::getPointFromAngle(double angle) const {
  return {kRadius * std::cos(angle) + centreX_, kRadius * std::sin(angle)};
}

double ScrollRoleManager::relative(double angle) const {
  double r = angle - middle_;
  // The right wheel's angles lie on both sides of pi: read them as the nearest turn to its middle.
  while (r > kPi) r -= 2 * kPi;
  while (r < -kPi) r += 2 * kPi;
  return r;
}

// On the right wheel, slot pi - 0.25 turned by 0.5 gives pi + 0.25.
double ScrollRoleManager::cutAngle(double offset, double slotAngle) const {
  return middle_ + wrap(relative(slotAngle) + offset);
}

bool ScrollRoleManager::isNear(double angle) const {
  const double r = relative(angle);
  return r >= -kNear && r <= kNear;
}

// The signed turn that brings the angle to the middle.
double ScrollRoleManager::getNearSpace(double angle) const { return -relative(angle); }

double ScrollRoleManager::getAngleToCenter(double x, double y) const { return std::atan(y / (x - centreX_)); }

// On the right wheel atan gives angles off by pi, which cancels in the difference as long as both
// points lie on the same side of the centre.
double ScrollRoleManager::getAddAngle(Point from, Point to) const {
  return getAngleToCenter(to.x, to.y) - getAngleToCenter(from.x, from.y);
}
