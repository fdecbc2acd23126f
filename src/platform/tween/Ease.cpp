/*
 * Computes easing curves from one table of "in" functions: `eased` finds the family and the form
 * by the enumeration's order, then mirrors the "in" function for the other forms.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// Works on the time left, in four arcs. At t = 0, u is 1 and the last arc gives 1 - (0.015625 +
// 0.984375) = 0.
double bounceIn(double t) {
  const double u = 1 - t;
  const auto arc = [u](double middle, double floor) { return 1 - (7.5625 * std::pow(u - middle / 2.75, 2) + floor); };
  if (u < 1 / 2.75) return arc(0, 0);
  if (u < 2 / 2.75) return arc(1.5, 0.75);
  return u < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

// The "in" form of each family, in the order of the enumeration; the other two forms are its reflections.
constexpr double (*kEaseIn[])(double) = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return std::pow(t, 4); },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    [](double t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075) * 2 * pi / 0.3); },
    bounceIn,
};

}  // namespace

double eased(Ease ease, double time) {
  // The ends are set exactly, as a formula may miss them: the exponential one gives about 0.001 at
  // 0.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;
  // CubicOut lies 4 after QuadIn: 4 / 3 = 1 picks the cubic function, and 4 % 3 = 1 its "out"
  // form.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::QuadIn);
  const auto easeIn = kEaseIn[index / 3];
  switch (index % 3) {
    case 0: return easeIn(time);
    case 1: return 1 - easeIn(1 - time);
    default: return time < 0.5 ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
  }
}
