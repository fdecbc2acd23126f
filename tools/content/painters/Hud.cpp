// The plate of the top bar and its portrait ring, and the cracks over an item fragment.
#include <cmath>

#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// Its wells lie where the head panel puts the level, the experience bar and the team power.
void headPlate(Canvas& c) {
  const QRectF body(66, 5, c.w - 70, c.h - 9);
  const QColor ink(0x2b2026);
  c.shape(rounded(body, 16), downward(body, withAlpha(light(ink, 0.14), 0.94), withAlpha(shade(ink, 0.3), 0.94)), kInk,
          4);
  c.outline(rounded(body, 16), kGold, 2);
  c.outline(rounded(inset(body, 4), 12), withAlpha(kGold, 0.3), 1);

  lacquer(c, rounded({138, 14, 98, 32}, 16), shade(kRed, 0.15), 1.2);
  c.letter("Lv", {144, 18, 28, 26}, {.color = kGold, .size = 19});
  c.shape(rounded({152, 51, 306, 22}, 8), withAlpha(Qt::black, 0.7), shade(kGold, 0.25), 1.5);
  c.shape(rounded({152, 81, 150, 32}, 16), withAlpha(Qt::black, 0.45), withAlpha(kGold, 0.35), 1);
  c.symbol("⚔", {159, 85, 24, 24});
}

// Wide enough to hide the corners of a square portrait that fills its opening.
void portraitRing(Canvas& c) {
  const double outer = c.side() / 2 - 3;
  const double inner = outer * 0.72;
  QPainterPath ring = circle(c.centre(), outer);
  ring.addPath(circle(c.centre(), inner));
  c.shape(ring, downward(c.box(), light(kRed, 0.15), shade(kRed, 0.45)), kInk, 5);
  c.outline(ring, kGold, 2.5);
  constexpr int kStuds = 12;
  for (int i = 0; i < kStuds; ++i) {
    const QPointF outward(std::cos(kTurn * i / kStuds), std::sin(kTurn * i / kStuds));
    c.shape(circle(c.centre() + outward * (outer + inner) / 2, i % 3 == 0 ? 4 : 2.2), light(kGold, 0.25), kInk, 0.8);
  }
}

void crack(Canvas& c) {
  c.useUnitSquare();
  QPainterPath lines;
  lines.addPolygon(QList<QPointF>{{50, -34}, {26, -20}, {22, 2}, {-2, 14}, {-10, 36}, {-26, 50}});
  lines.addPolygon(QList<QPointF>{{22, 2}, {38, 18}, {50, 22}});
  lines.addPolygon(QList<QPointF>{{26, -20}, {12, -36}, {14, -50}});
  c.outline(lines, withAlpha(kCream, 0.6), 5);
  c.outline(lines, kInk, 2.5);
}

const Family kFamily(1, {{"headplate", {472, 128}, headPlate},
                         {"portraitring", {130, 130}, portraitRing},
                         {"crack", {64, 64}, crack}});

}  // namespace
}  // namespace content
