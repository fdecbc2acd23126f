// The pieces of a battle's status display whose measures the client fixes.
#include <cmath>

#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// The circle to which the client cuts a portrait. It touches the top of the picture.
QPainterPath headCircle(const Canvas& c) {
  const double radius = c.h / 2 - 4;
  return circle({c.w / 2, radius + 2.5}, radius);
}

void headWell(Canvas& c) {
  const QColor color = c.color(kWood);
  c.shape(headCircle(c), downward(c.box(), light(color, 0.55), shade(color, 0.3)), kInk, 5);
  c.outline(headCircle(c), light(color, 0.2), 2.5);
}

// Covers the straight edge at which a portrait ends.
void headRim(Canvas& c) {
  const QColor color = c.color(kWood);
  QPainterPath lower;
  lower.addRect(0, c.h * 0.64, c.w, c.h);
  c.shape(headCircle(c).intersected(lower), downward(c.box(), color, shade(color, 0.6)), kGold, 2);
}

// With the well of the life bar.
void fighterPlate(Canvas& c) {
  c.shape(rounded(QRectF(1, 12, c.w - 2, c.h - 13), 12), withAlpha(kInk, 0.8), shade(kGold, 0.35), 1.5);
  c.shape(rounded(QRectF(15, 47, 303, 20), 7), QColor(Qt::black), shade(kGold, 0.2), 1.5);
}

// Rows of empty, filled and full slots.
void qiStrip(Canvas& c) {
  constexpr double kPitch = 22;
  const double height = c.h / 3;
  double y = 0;
  for (const QColor& color : {QColor(0x4d4a52), QColor(0x3aa6f0), QColor(0xffc532)}) {
    for (double x = 0; x < c.w; x += kPitch) {
      const QRectF slot(x, y, kPitch - 2, height);
      c.fillPath(rounded(slot, 2), downward(slot, light(color, 0.4), shade(color, 0.2)));
    }
    y += height;
  }
}

const Family kFamily(1, {{"headwell", {102, 84}, headWell},
                         {"headrim", {102, 84}, headRim},
                         {"fighterplate", {330, 102}, fighterPlate},
                         {"qistrip", {152, 27}, qiStrip}});

}  // namespace
}  // namespace content
