// The dice of the recruit hall, their cup and their tray.
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// The one and the four are red, as on Chinese dice.
void die(Canvas& c) {
  const int face = int(c.art.number("face", 1));
  c.useUnitSquare();
  QPainterPath body;
  body.addRoundedRect(QRectF(-46, -46, 92, 92), 18, 18);
  c.shape(body, downward({0, -46, 1, 92}, Qt::white, kCream), kInk, 4);

  const QColor color = face == 1 || face == 4 ? kRed : kInk;
  const auto pip = [&](QPointF at) { c.shape(circle(at, face == 1 ? 16 : 9), color, color, 1); };
  // The origin is the die's centre, so negating a place gives the pip opposite. A five is the
  // middle pip and two pairs, a six three pairs.
  const auto pair = [&](QPointF at) {
    pip(at);
    pip(-at);
  };
  if (face % 2 == 1) pip({});
  if (face >= 2) pair({24, -24});
  if (face >= 4) pair({24, 24});
  if (face == 6) pair({24, 0});
}

void diceCup(Canvas& c) {
  QPainterPath cup({c.w * 0.04, c.h * 0.9});
  cup.cubicTo(c.w * 0.08, c.h * 0.2, c.w * 0.25, c.h * 0.1, c.w * 0.5, c.h * 0.1);
  cup.cubicTo(c.w * 0.75, c.h * 0.1, c.w * 0.92, c.h * 0.2, c.w * 0.96, c.h * 0.9);
  // The control point lies below the picture, but the curve itself gets no lower than 0.98 of the
  // height.
  cup.quadTo(c.w * 0.5, c.h * 1.06, c.w * 0.04, c.h * 0.9);
  // The knob goes first so that the cup covers its lower part: at a height of 200 it spans 4 to
  // 32, and the cup begins at 20.
  lacquer(c, circle({c.w / 2, c.h * 0.09}, c.h * 0.07), kGold, 2);
  lacquer(c, cup, c.color(kRed), 4);
  c.letter(c.art.caption, {c.w * 0.3, c.h * 0.35, c.w * 0.4, c.h * 0.4});
}

void diceTray(Canvas& c) {
  QPainterPath tray;
  tray.addEllipse(inset(c.box(), 5));
  lacquer(c, tray, c.color(shade(kJade, 0.35)), 4);
}

const Family kFamily(1, {{"die", {60, 60}, die}, {"dicecup", {230, 200}, diceCup}, {"dicetray", {300, 110}, diceTray}});

}  // namespace
}  // namespace content
