// The sea trade: the open sea and the harbour, junks with battened sails, their wakes and pennants, reefs, islands and
// wrecks, the routes of the sea chart, and the helm's arc and wheel. Sea pictures with `tile` meet their own copies
// without a seam, because every wave is a whole number of periods across the picture.
#include <cmath>

#include "paint/Canvas.h"
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

const QColor kSky(0xbf, 0xd9, 0xd6);
const QColor kMist(0xf3, 0xec, 0xd6);
const QColor kDeep(0x1f, 0x5a, 0x70);
const QColor kShallow(0x4f, 0x93, 0x9a);
const QColor kFoam(0xf4, 0xf1, 0xe6);
const QColor kRock(0x5a, 0x5f, 0x5a);

QPointF pointOption(const Canvas& c, const QString& name, QPointF fallback) {
  const QStringList parts = c.art.option(name).split(',');
  if (parts.size() != 2) return fallback;
  return {parts[0].toDouble(), parts[1].toDouble()};
}

// Paints a picture of another kind through paintPicture and copies it in at the box's top left
// corner. The nested picture gets only the options passed here, so callers must hand on the seed,
// mood or colour themselves. Its size is rounded to whole pixels, while its position may stay
// fractional.
void paintInto(Canvas& c, const QRectF& box, const QString& kind, const QMap<QString, QString>& options,
               int frame = 0) {
  const Art art{.where = c.art.where, .size = box.size().toSize(), .kind = kind, .options = options};
  c.drawImage(box.topLeft(), paintPicture(art, frame));
}

// Rows of wave strokes from `top` down, each a whole number of periods across, lighter towards the horizon.
void waves(Canvas& c, double top, double bottom, double phase) {
  // Rows spread out as they come nearer: the gap is 9 pixels at the top and 15 at 100 pixels below
  // it. When `bottom` is not below `top`, nothing is drawn.
  for (double y = top; y < bottom; y += 9 + (y - top) * 0.06) {
    const double depth = (y - top) / std::max(1.0, bottom - top);
    // Rounding to a whole number is what closes the seam, because the sine then has the same value
    // at x = 0 and x = c.w. On a picture 750 wide, the top row has 750 / 60 = 12.5, rounded to 13
    // periods, and a row near the bottom 750 / 200 = 3.75, rounded to 4. Narrow pictures still get
    // one period.
    const int periods = std::max(1, int(std::round(c.w / (60 + depth * 140))));
    const double amplitude = 1.2 + depth * 3.5;
    QPainterPath stroke;
    for (int x = 0; x <= int(c.w); x += 4) {
      // The y term shifts each row against its neighbours, so crests do not stack in columns. It
      // is constant along a row and therefore leaves the seam closed.
      const double angle = kTurn * periods * x / c.w + phase + y * 0.37;
      const QPointF at(x, y + std::sin(angle) * amplitude);
      x == 0 ? stroke.moveTo(at) : stroke.lineTo(at);
    }
    c.strokePath(stroke, QPen(withAlpha(kFoam, 0.12 + 0.25 * (1 - depth)), 1 + depth * 1.6));
  }
}

void water(Canvas& c, double horizon, double phase = 0) {
  c.fillRect(QRectF(0, horizon, c.w, c.h - horizon),
             downward({0, horizon, c.w, c.h - horizon}, mix(kShallow, kMist, 0.35), c.color(kDeep)));
  waves(c, horizon + 4, c.h, phase);
}

// The open sea: sky, a far coast and the water; `horizon` is a share of the height.
void sea(Canvas& c) {
  const double horizon = c.h * c.art.number("horizon", 0.38);
  c.fillRect(QRectF(0, 0, c.w, horizon), downward({0, 0, c.w, horizon}, kSky, kMist));
  // Three ranges with 2, 3 and 4 whole periods, so the coast tiles like the waves. The sine is
  // moved into 0 to 1, which keeps `lift` from going below the horizon. The highest possible lift
  // falls from 0.16 to 0.12 to 0.08 of the sky's height, so the later, lower ranges leave the
  // earlier ones showing above them.
  for (int i = 0; i < 3; ++i) {
    const int periods = 2 + i;
    QPainterPath coast(QPointF(0, horizon));
    for (int x = 0; x <= int(c.w); x += 6) {
      const double lift = (std::sin(kTurn * periods * x / c.w + i * 1.7) * 0.5 + 0.5) * horizon * (0.16 - i * 0.04);
      coast.lineTo(x, horizon - lift);
    }
    coast.lineTo(c.w, horizon);
    coast.closeSubpath();
    c.fillPath(coast, withAlpha(mix(kMist, QColor(0x4f, 0x74, 0x72), 0.25 + i * 0.15), 0.8));
  }
  water(c, horizon);
  c.grain(0.5);
}

// A junk sailing to the right: hull, stern house, battened sails (1 to 3 masts by `masts`), a pennant at the top.
void junk(Canvas& c, bool wrecked) {
  const double w = c.w, h = c.h;
  // Without the option the width decides: 220 pixels gives two masts, 180 or less gives one. The
  // clamp keeps option values in the range that the mast spacing below is made for.
  const int masts = std::clamp(int(c.art.number("masts", w > 260 ? 3 : w > 180 ? 2 : 1)), 1, 3);
  const QColor sail = c.color(QColor(0xc8, 0x6b, 0x3a));
  const double deck = h * 0.72;
  QPainterPath hull;
  hull.moveTo(w * 0.02, deck - h * 0.1);
  hull.cubicTo(w * 0.15, deck + h * 0.02, w * 0.2, h * 0.97, w * 0.38, h * 0.97);
  hull.lineTo(w * 0.8, h * 0.97);
  hull.cubicTo(w * 0.92, h * 0.95, w * 0.97, deck, w * 0.99, deck - h * 0.06);
  hull.lineTo(w * 0.02, deck - h * 0.1);
  // Turns the whole ship 9 degrees anticlockwise about the middle of the bottom edge, so the bow
  // on the right rises. The transform stays in force for everything drawn until the reset at the
  // end of the method, so there must be no return in between.
  if (wrecked) {
    QTransform tilt;
    tilt.translate(w / 2, h);
    tilt.rotate(-9);
    tilt.translate(-w / 2, -h);
    c.setWorldTransform(tilt);
  }
  c.shape(hull, downward({0, deck - h * 0.1, 1, h * 0.3}, light(kWood, 0.25), shade(kWood, 0.35)), kInk, 2);
  for (double y = deck; y < h * 0.95; y += h * 0.06) c.line({w * 0.16, y}, {w * 0.9, y}, shade(kWood, 0.5), 1);
  c.shape(rounded({w * 0.06, deck - h * 0.2, w * 0.18, h * 0.12}, 3), light(kWood, 0.15), kInk, 1.5);
  c.shape(rounded({w * 0.08, deck - h * 0.17, w * 0.05, h * 0.05}, 2), kGold, kInk, 1);
  c.fillPath(circle({w * 0.86, deck + h * 0.06}, h * 0.025), kRed);
  const double top = h * 0.06;
  for (int m = 0; m < masts; ++m) {
    // Two masts stand at 0.34 and 0.70 of the width, three at 0.34, 0.52 and 0.70. A single mast
    // is handled apart because masts - 1 would be a division by zero.
    const double x = w * (masts == 1 ? 0.5 : 0.34 + m * (0.36 / (masts - 1)));
    // Index masts / 2 is the main mast: 0 of one, 1 of two, 1 of three. It starts at 0.06 of the
    // height, which leaves room for the pennant that rises 0.05 above it.
    const double mastTop = top + (m == masts / 2 ? 0 : h * 0.08);
    // A wreck's first mast is a stump of 45 percent and gets no sail, so a wreck with a single
    // mast shows no sail at all.
    const double height = wrecked && m == 0 ? (deck - mastTop) * 0.45 : deck - mastTop;
    c.line({x, deck}, {x, deck - height}, shade(kWood, 0.3), std::max(2.0, w * 0.012));
    if (wrecked && m == 0) continue;
    const double sailW = w * (masts == 1 ? 0.38 : 0.24);
    QPainterPath cloth;
    cloth.moveTo(x - sailW * 0.15, mastTop + h * 0.03);
    cloth.cubicTo(x + sailW * 0.7, mastTop, x + sailW * 0.95, mastTop + h * 0.3, x + sailW * 0.78, deck - h * 0.14);
    cloth.lineTo(x - sailW * 0.2, deck - h * 0.12);
    cloth.closeSubpath();
    const QColor cloth1 = wrecked ? QColor(0x8a, 0x80, 0x70) : sail;
    c.shape(cloth, downward({0, mastTop, 1, deck - mastTop}, light(cloth1, 0.2), shade(cloth1, 0.15)), kInk, 1.5);
    // Five battens divide the sail into six strips. The sine of the batten's index makes their
    // right ends uneven, yet the same in every picture.
    for (int batten = 1; batten < 6; ++batten) {
      const double y = mastTop + h * 0.03 + batten * (deck - h * 0.14 - mastTop) / 6;
      c.line({x - sailW * 0.18, y}, {x + sailW * (0.75 + 0.12 * std::sin(batten)), y - h * 0.01}, shade(cloth1, 0.45),
             1.2);
    }
    if (wrecked) {
      c.fillPath(circle({x + sailW * 0.4, mastTop + h * 0.2}, h * 0.05), withAlpha(kInk, 0.5));
    } else if (m == masts / 2) {
      c.shape(polygon({{x, mastTop - h * 0.05}, {x + w * 0.08, mastTop - h * 0.03}, {x, mastTop}}), kRed, kInk, 1);
    }
  }
  c.resetTransform();
}

void ship(Canvas& c) { junk(c, c.art.option("broken") == "1"); }

// Foam along a hull, moving back over `frames`.
void wake(Canvas& c) {
  const double w = c.w, h = c.h;
  for (int i = 0; i < 14; ++i) {
    // Each oval runs from the right edge (part 0) to the left (part 1), shrinking and fading, and
    // fmod sends it back to the right. With i = 7 and a time of 0.75, 1.25 wraps to 0.25, so x is
    // 0.75 of the width. A whole unit of time brings every oval back to its start, so the loop
    // closes.
    const double part = std::fmod(i / 14.0 + c.time, 1.0);
    const double x = w * (1 - part);
    const double size = h * (0.25 + 0.35 * (1 - part));
    const double y = h * 0.55 + std::sin(i * 2.3) * h * 0.12;
    c.fillPath(oval({x, y}, size * 1.4, size * 0.35), withAlpha(kFoam, 0.75 * (1 - part * 0.8)));
  }
  c.fillPath(oval({w * 0.92, h * 0.6}, w * 0.08, h * 0.18), withAlpha(kFoam, 0.8));
}

// A small flag in a strong wind: its cloth ripples over `frames`.
void pennant(Canvas& c) {
  const double w = c.w, h = c.h;
  c.line({1, 0}, {1, h}, kInk, 1.5);
  QPainterPath cloth(QPointF(2, h * 0.05));
  // Subtracting the time moves the ripples away from the pole, and one unit of time is a full
  // turn, so the motion repeats without a jump.
  for (int x = 2; x <= int(w); x += 2) cloth.lineTo(x, h * 0.05 + std::sin(x * 0.35 - c.time * kTurn) * h * 0.06);
  // The lower edge runs back from the tip to the pole, so that the outline does not cross itself.
  // It uses the same ripple as the upper edge, while the last term narrows the cloth from 0.40 of
  // the height at the pole to 0.28 at the tip.
  for (int x = int(w); x >= 2; x -= 2)
    cloth.lineTo(x, h * 0.45 + std::sin(x * 0.35 - c.time * kTurn) * h * 0.06 - (x / w) * h * 0.12);
  cloth.closeSubpath();
  c.shape(cloth, c.color(kRed), kInk, 1);
}

// Rocks breaking the water, with foam round their feet.
void reef(Canvas& c) {
  const double w = c.w, h = c.h;
  const int rocks = 2 + c.dice.below(3);
  for (int i = 0; i < rocks; ++i) {
    const double x = w * c.dice.between(0.15, 0.85), rw = w * c.dice.between(0.18, 0.32);
    // At most 0.85 of the height, the same as the distance from the rocks' base line to the top
    // edge, so the peak point stays inside the picture.
    const double rh = h * c.dice.between(0.45, 0.85);
    const QPainterPath rock = blob({{x - rw / 2, h * 0.85},
                                    {x - rw * 0.3, h * 0.85 - rh * 0.7},
                                    {x, h * 0.85 - rh},
                                    {x + rw * 0.35, h * 0.85 - rh * 0.6},
                                    {x + rw / 2, h * 0.85},
                                    {x + rw / 2, h * 0.85}});
    c.shape(rock, downward({0, h * 0.85 - rh, 1, rh}, light(kRock, 0.3), shade(kRock, 0.4)), kInk, 1.5);
  }
  // Drawn after all the rocks, so that the foam covers their feet.
  for (int i = 0; i < 8; ++i) {
    c.fillPath(oval({w * c.dice.between(0.1, 0.9), h * 0.86}, w * 0.08, h * 0.05), withAlpha(kFoam, 0.7));
  }
}

// An island on the far sea: a rock with pines and a beach.
void isle(Canvas& c) {
  const double w = c.w, h = c.h;
  c.fillPath(oval({w * 0.5, h * 0.9}, w * 0.48, h * 0.1), QColor(0xe6, 0xd3, 0xa4));
  const QPainterPath hill = blob({{w * 0.08, h * 0.9},
                                  {w * 0.3, h * 0.35},
                                  {w * 0.5, h * 0.15},
                                  {w * 0.72, h * 0.4},
                                  {w * 0.92, h * 0.9},
                                  {w * 0.92, h * 0.9}});
  c.shape(hill, downward({0, h * 0.15, 1, h * 0.75}, QColor(0x6f, 0x9a, 0x6c), QColor(0x3f, 0x63, 0x4a)), kInk, 1.5);
  // Consecutive seeds set the trees apart, yet the same island seed asks for the same three again.
  for (int i = 0; i < 3; ++i) {
    paintInto(c, {w * (0.22 + i * 0.2), h * (0.08 + (i % 2) * 0.12), w * 0.22, h * 0.45}, "tree",
              {{"seed", QString::number(c.art.seed() + i)}});
  }
  c.fillPath(oval({w * 0.5, h * 0.97}, w * 0.5, h * 0.03), withAlpha(kFoam, 0.8));
}

// The harbour of a port: far hills, the bay, a quay of stone and timber with moored junks.
void harbour(Canvas& c) {
  const double w = c.w, h = c.h;
  const double horizon = h * c.art.number("horizon", 0.45);
  // The hills reach 2 pixels below the horizon; the water painted next covers that overlap, so no
  // gap shows between them.
  paintInto(c, {0, 0, w, horizon + 2}, "peaks",
            {{"mood", c.art.option("mood", "day")}, {"horizon", "0.98"}, {"seed", QString::number(c.art.seed())}});
  water(c, horizon);
  const double quay = h * 0.74;
  // The junks grow from left to right: 0.16, 0.20 and 0.24 of the height. Each reaches 5 percent
  // of its size below the quay line, which the quay hides because it is painted afterwards. At a
  // height of 768 the boxes are 147, 184 and 221 pixels wide, so junk() gives them one, two and
  // two masts.
  for (int i = 0; i < 3; ++i) {
    const double size = h * (0.16 + 0.04 * i);
    paintInto(c, {w * (0.1 + 0.3 * i) + c.dice.between(-30, 30), quay - size * 0.95, size * 1.2, size}, "ship",
              {{"seed", QString::number(c.art.seed() + i)}, {"color", i == 1 ? "#a0463a" : "#c89050"}});
  }
  c.fillRect(QRectF(0, quay, w, h - quay),
             downward({0, quay, 1, h - quay}, QColor(0xa9, 0x9b, 0x84), QColor(0x6e, 0x61, 0x52)));
  for (double x = 0; x < w; x += 64) c.line({x, quay}, {x + 20, h}, withAlpha(kInk, 0.25), 1.5);
  c.line({0, quay}, {w, quay}, kInk, 3);
  for (double x = 40; x < w; x += 180) {
    c.shape(rounded({x, quay - 16, 14, 26}, 4), shade(kWood, 0.1), kInk, 1.5);
  }
  c.grain(0.6);
}

// A dotted sea route from `from` to `to`, in picture pixels, bending a little.
void route(Canvas& c) {
  const QPointF from = pointOption(c, "from", {0, 0});
  const QPointF to = pointOption(c, "to", {c.w, c.h});
  // The control point lies beside the midpoint, at right angles to the route, by 0.12 of its
  // length. From (0,0) to (200,0) it is (100,24), and the curve itself bends half as far, to
  // (100,12). Swapping the two ends bends the route to the other side.
  const QPointF middle = (from + to) / 2 + QPointF(-(to.y() - from.y()), to.x() - from.x()) * 0.12;
  QPainterPath path(from);
  path.quadTo(middle, to);
  const QColor color = c.color(QColor(0x8a, 0x5a, 0x2b));
  QPen pen(withAlpha(color, 0.9), c.art.number("width", 5), Qt::DashLine, Qt::RoundCap);
  // Qt counts dash lengths in pen widths: at width 5 a dash is 6 pixels and a gap 9. The round
  // caps add 2.5 pixels to each end, so about 11 pixels show with 4 between them.
  pen.setDashPattern({1.2, 1.8});
  c.strokePath(path, pen);
}

// A piece of the helm's arc: a band of `width` round `center` at `radius`, in picture pixels.
void arcBand(Canvas& c) {
  const QPointF centre = pointOption(c, "center", {0, c.h});
  const double radius = c.art.number("radius", c.h), width = c.art.number("width", 30);
  const QColor color = c.color(QColor(0x7a, 0x5a, 0x3a));
  // The path's default odd-even fill leaves the inner ellipse empty, so the two make a ring.
  // Radius 140 and width 30 give edges at 155 and 125. The centre may lie outside the picture,
  // since only the part within the clip is seen.
  QPainterPath band;
  band.addEllipse(centre, radius + width / 2, radius + width / 2);
  band.addEllipse(centre, radius - width / 2, radius - width / 2);
  c.setClipRect(c.box().adjusted(1, 1, -1, -1));
  c.shape(band, withAlpha(color, 0.9), shade(color, 0.5), 2);
}

// An old sea chart on paper: washed water with wave marks, and a coast of land round each point of `isles`
// ("x,y;x,y..."), with a compass rose.
void seaChart(Canvas& c) {
  c.fillRect(c.box(), kPaper);
  c.fillRect(c.box(), withAlpha(QColor(0x7f, 0xb0, 0xb4), 0.45));
  for (int i = 0; i < 140; ++i) {
    const QPointF at(c.dice.between(0, c.w), c.dice.between(0, c.h));
    QPainterPath mark(at);
    mark.quadTo(at + QPointF(6, -5), at + QPointF(12, 0));
    mark.quadTo(at + QPointF(18, -5), at + QPointF(24, 0));
    c.strokePath(mark, QPen(withAlpha(QColor(0x2f, 0x5f, 0x6a), 0.35), 1.5));
  }
  for (const QString& point : c.art.option("isles").split(';', Qt::SkipEmptyParts)) {
    const QStringList xy = point.split(',');
    // A malformed entry is skipped before any dice are thrown, so it does not alter the coasts
    // that follow. A valid entry does use throws, so inserting one changes the later islands.
    if (xy.size() != 2) continue;
    const QPointF at(xy[0].toDouble(), xy[1].toDouble());
    QList<QPointF> coast;
    const double size = c.dice.between(70, 110);
    // Nine points 40 degrees apart, each at its own distance, make the coast irregular; with these
    // ranges a point lies 49 to 137.5 pixels from the centre.
    for (int k = 0; k < 9; ++k) coast.append(at + polar(k * kTurn / 9, size * c.dice.between(0.7, 1.25)));
    c.shape(blob(coast), withAlpha(QColor(0xd8, 0xc3, 0x8e), 0.95), withAlpha(kWood, 0.7), 2.5);
    c.outline(blob(coast), withAlpha(QColor(0xf4, 0xf1, 0xe6), 0.5), 8);
    for (int t = 0; t < 3; ++t) {
      paintInto(c, {at.x() + c.dice.between(-60, 30), at.y() + c.dice.between(-70, 0), 40, 44}, "tree",
                {{"seed", QString::number(int(at.x()) + t)}});
    }
  }
  const QPointF rose(c.w * 0.08, c.h * 0.18);
  c.shape(starShape(rose, 46, 12, 4), withAlpha(kRed, 0.8), kInk, 1.5);
  c.shape(circle(rose, 30), Qt::transparent, kInk, 1.5);
  c.grain();
}

// A ship's wheel of eight spokes.
void helmWheel(Canvas& c) {
  c.useUnitSquare();
  for (int spoke = 0; spoke < 8; ++spoke) {
    const QPointF end = polar(spoke * kPi / 4, 49);
    // Each spoke begins 9.8 units beyond the centre on the opposite side. The hub of radius 10
    // hides these ends, so it has to be drawn last.
    c.line(-end * 0.2, end, kWood, 5);
    c.fillPath(circle(end, 4), shade(kWood, 0.2));
  }
  // Two circles under the odd-even fill again, here a ring from 31 to 38 that is laid over the
  // spokes.
  QPainterPath rim;
  rim.addEllipse(QPointF(), 38, 38);
  rim.addEllipse(QPointF(), 31, 31);
  c.shape(rim, light(kWood, 0.15), kInk, 2);
  c.shape(circle({}, 10), kGold, kInk, 1.5);
}

// Reeds and grass of the shore, against the bottom edge.
void shore(Canvas& c) {
  const double w = c.w, h = c.h;
  // One blade for about every 7 pixels of width, so the density stays the same at any size; 1136
  // pixels give 163 blades.
  for (int i = 0; i < w / 7; ++i) {
    const double x = c.dice.between(0, w), tall = h * c.dice.between(0.3, 1.0);
    const QColor green = mix(QColor(0x3f, 0x6a, 0x3c), QColor(0x8a, 0x9a, 0x50), c.dice.next());
    c.fillPath(
        brushStroke({x, h}, {x + c.dice.between(-12, 12), h - tall * 0.6}, {x + c.dice.between(-25, 25), h - tall}, 4),
        green);
  }
}

// Ties each kind's name to a size and its painter. harbour() asks for "ship" by this name through
// paintInto, so a new name must be changed there as well.
const Family kFamily(1, {{"sea", {750, 768}, sea},
                         {"harbour", {1136, 768}, harbour},
                         {"ship", {220, 200}, ship},
                         {"wake", {200, 60}, wake},
                         {"pennant", {30, 30}, pennant},
                         {"reef", {160, 100}, reef},
                         {"isle", {260, 160}, isle},
                         {"route", {200, 200}, route},
                         {"arcband", {270, 140}, arcBand},
                         {"seachart", {1500, 768}, seaChart},
                         {"helmwheel", {220, 220}, helmWheel},
                         {"shore", {1136, 120}, shore}});

}  // namespace
}  // namespace content
