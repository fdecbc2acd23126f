// The round frame of a boss's bust, to which the client cuts it.
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

QPainterPath frameCircle(const Canvas& c) { return circle({c.w / 2, c.h / 2}, c.h / 2 - 3); }

void bossPlate(Canvas& c) {
  const QColor color = c.color(kWood);
  c.shape(frameCircle(c), downward(c.box(), light(color, 0.5), shade(color, 0.45)), kInk, 5);
  c.outline(circle(c.centre(), c.h / 2 - 9), withAlpha(kCream, 0.5), 1.5);
  c.letter(c.art.caption, inset(c.box(), 55));
}

// Covers the edge at which the bust ends, and carries the name.
void bossRim(Canvas& c) {
  QPainterPath lower;
  lower.addRect(0, c.h * 0.67, c.w, c.h);
  c.shape(frameCircle(c).intersected(lower), withAlpha(kInk, 0.88), c.color(kGold), 3);
}

const Family kFamily(1, {{"bossplate", {236, 196}, bossPlate}, {"bossrim", {236, 196}, bossRim}});

}  // namespace
}  // namespace content
