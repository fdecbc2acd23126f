// The escort carts of the road: a horse drawing a covered cart to the right, with the agency's pennant. The `phase`
// option, 1 to 8, turns the wheels and moves the horse's legs, so that eight pictures make one stride.
#include <cmath>
#include <numbers>

#include "paint/Canvas.h"
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// Paints a horse, then the shaft, cart body, canopy and pennant, and last the two wheels, so that
// each part covers the ends of those behind it. escortCart() turns `phase` into two angles, one
// for the wheels and one for the horse's legs, which both come round to their start after eight
// steps.
void wheel(Canvas& c, QPointF at, double radius, double turn) {
  c.shape(circle(at, radius), shade(kWood, 0.2), kInk, 2.5);
  c.shape(circle(at, radius * 0.72), Qt::transparent, kInk, 1.5);
  for (int spoke = 0; spoke < 4; ++spoke) {
    // Each line runs right through the hub, so four lines at 45 degrees make eight spokes, and the
    // wheel looks the same after every eighth of a turn.
    const QPointF end = polar(turn + spoke * std::numbers::pi / 4, radius * 0.9);
    c.line(at - end, at + end, kInk, 2);
  }
  c.shape(circle(at, radius * 0.18), kGold, kInk, 1.5);
}

void horse(Canvas& c, double stride) {
  const double w = c.w, h = c.h;
  const QColor coat(0x8a, 0x5c, 0x3c);
  const double swing = std::sin(stride) * w * 0.035;
  for (const double leg : {0.66, 0.72, 0.86, 0.92}) {
    // Legs move in diagonal pairs: 0.66 and 0.92 sway one way while 0.72 and 0.86 sway the other.
    // At 180 wide the hooves move at most 6.3.
    const double sway = (leg < 0.8 ? swing : -swing) * (leg == 0.66 || leg == 0.86 ? 1 : -1);
    c.line({w * leg, h * 0.6}, {w * leg + sway, h * 0.9}, shade(coat, 0.35), 5);
  }
  c.shape(oval({w * 0.79, h * 0.55}, w * 0.15, h * 0.13), downward({0, h * 0.42, 1, h * 0.26}, light(coat, 0.2), coat));
  c.shape(polygon({{w * 0.88, h * 0.5}, {w * 0.95, h * 0.26}, {w * 1.0, h * 0.3}, {w * 0.96, h * 0.52}}), coat);
  c.shape(oval({w * 0.965, h * 0.3}, w * 0.035, h * 0.06), coat);
  c.fillPath(brushStroke({w * 0.9, h * 0.3}, {w * 0.86, h * 0.4}, {w * 0.87, h * 0.5}, 4), kInk);
  c.fillPath(brushStroke({w * 0.65, h * 0.5}, {w * 0.6, h * 0.58}, {w * 0.62, h * 0.7}, 3), kInk);
}

void escortCart(Canvas& c) {
  const double w = c.w, h = c.h;
  const double phase = c.art.number("phase", 1) - 1;
  // Eight steps make a quarter turn, a whole number of spoke gaps, so picture 8 leads back into
  // picture 1 without a jump. Changing the number of spokes needs an angle that still fits.
  const double turn = phase / 8 * std::numbers::pi / 2;
  const QColor cover = c.color(kRed);
  horse(c, phase / 8 * 2 * std::numbers::pi);
  c.line({w * 0.5, h * 0.62}, {w * 0.7, h * 0.56}, kWood, 3);
  c.shape(rounded({w * 0.06, h * 0.5, w * 0.5, h * 0.2}, 3),
          downward({0, h * 0.5, 1, h * 0.2}, kWood, shade(kWood, 0.3)));
  QPainterPath canopy({w * 0.08, h * 0.52});
  canopy.cubicTo(w * 0.1, h * 0.12, w * 0.52, h * 0.12, w * 0.54, h * 0.52);
  canopy.closeSubpath();
  c.shape(canopy, downward({0, h * 0.2, 1, h * 0.32}, light(cover, 0.25), cover), kInk, 2);
  for (const double x : {0.2, 0.31, 0.42}) c.line({w * x, h * 0.24}, {w * x, h * 0.51}, shade(cover, 0.3), 1.5);
  c.line({w * 0.12, h * 0.5}, {w * 0.12, h * 0.05}, kInk, 2);
  c.shape(polygon({{w * 0.12, h * 0.05}, {w * 0.3, h * 0.1}, {w * 0.12, h * 0.17}}), kGold, kInk, 1.5);
  wheel(c, {w * 0.2, h * 0.76}, h * 0.17, turn);
  wheel(c, {w * 0.44, h * 0.76}, h * 0.17, turn);
}

const Family kFamily(1, {{"escortcart", {180, 110}, escortCart}});

}  // namespace
}  // namespace content
