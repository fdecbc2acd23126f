// Backgrounds: landscapes, grounds, rooms, maps, and the clouds and trees that go over them.
#include "paint/Kinds.h"
#include "paint/Motifs.h"
#include "paint/Person.h"

namespace content {
namespace {

// A palette that all the painters here share, so pieces of one mood fit together. `mist` is also
// the colour of the low sky and of distant things, `sun` serves for the moon, and `leaves` colours
// flowers as well.
struct Mood {
  const char* name;
  QColor sky, mist, sun, rock, grass, earth, leaves;
};
// The first five rows are the ones a picture may get unasked; night, snow and desert have to be
// named. A new row among the first five changes what existing seeds choose.
const Mood kMoods[] = {
    {"day", 0xb9d3cf, 0xf3ecd6, 0xd9553c, 0x3f7472, 0x8fae78, 0xdcc9a0, 0x5c9455},
    {"dawn", 0xe2b8a4, 0xfaecd0, 0xdb4a32, 0x55697e, 0x9bab7c, 0xe0c7a0, 0xeb9fae},
    {"spring", 0xc6dfd2, 0xf7f0dc, 0xf0a070, 0x47866f, 0x9cc07c, 0xe2d0a6, 0xf0a3b5},
    {"autumn", 0xe3cd9e, 0xf6e9c8, 0xc9452c, 0x7a6a4c, 0xb9a45e, 0xd9bd8c, 0xd2622e},
    {"dusk", 0x6d5878, 0xf0bb88, 0xfff0c0, 0x4a3f5c, 0x7d7a58, 0xb8946e, 0xb9553c},
    {"night", 0x141d38, 0x55688c, 0xf8f0d0, 0x1b2842, 0x31484e, 0x5c6278, 0x3b6060},
    {"snow", 0xa4b5c6, 0xf3f4f2, 0xf2d8c0, 0x677c92, 0xe9eef2, 0xcdd5dd, 0xd9707a},
    {"desert", 0xdfb783, 0xf7e2b4, 0xd5502c, 0xa5683e, 0xd3b070, 0xe6c990, 0x9a9450},
};

// Does not touch the dice, so a painter may call it repeatedly and get the same mood without
// shifting its other random choices. A seed of 13 gives 13 % 5 = 3, autumn; a name that is not in
// the table is an error rather than a silent default.
const Mood& moodOf(const Canvas& c) {
  constexpr int kBrightMoods = 5;
  if (!c.art.has("mood")) return kMoods[c.art.seed() % kBrightMoods];
  for (const Mood& mood : kMoods) {
    if (c.art.option("mood") == mood.name) return mood;
  }
  throw ContentError(c.art.where, "unknown mood `" + c.art.option("mood") + "`");
}

// Overlapping flat glows, more of them on a wider picture: a width of 1136 gives 9, as the loop
// runs while i is below 8.16.
void mistBank(Canvas& c, double y, double thickness, const QColor& mist) {
  for (int i = 0; i < 3 + c.w / 220; ++i) {
    c.glow({c.dice.between(0, c.w), y + c.dice.between(-0.6, 0.6) * thickness}, thickness * c.dice.between(3, 7),
           thickness * c.dice.between(0.4, 0.9), withAlpha(mist, 0.6));
  }
}

// The flock trails to the right and slightly upwards from `around`, with a little scatter; all
// distances grow with `size`.
void birds(Canvas& c, QPointF around, double size) {
  for (int i = 0; i < 6; ++i) {
    const QPointF at = around + QPointF(i * 3.2 + c.dice.between(-1, 1), c.dice.between(-3, 3) - i * 0.6) * size;
    for (const double side : {-1.0, 1.0}) {
      c.fillPath(
          brushStroke(at, at + QPointF(side * 0.5, -0.7) * size, at + QPointF(side * 1.3, -0.4) * size, size * 0.3),
          withAlpha(kInk, 0.7));
    }
  }
}

// Sky and far ranges down to `horizon`. The sun (or moon) and the birds fly at `sky`, a share of the horizon's height,
// lower than their wont where a screen lays its bars over the sky.
void distance(Canvas& c, const Mood& mood, double horizon) {
  // The sky reaches the mist's colour at 0.8 of the horizon and keeps it below, so the feet of the
  // ranges stand in haste-free, even haze.
  c.fillRect(c.box(), downward({0, 0, c.w, horizon * 0.8}, mood.sky, mood.mist));
  const double sky = c.art.number("sky", 0.22);
  // The default for `sun` is rolled even when the option is given, so fixing the sun's place
  // leaves the later random choices, such as the mist and the birds, as they were.
  const QPointF sun(c.w * c.art.number("sun", c.dice.between(0.2, 0.8)), horizon * (sky + c.dice.between(-0.04, 0.04)));
  const double radius = std::min(horizon, c.w) * 0.075;
  c.glow(sun, radius * 4, radius * 4, withAlpha(mood.sun, 0.25));
  c.fillPath(circle(sun, radius), withAlpha(mood.sun, 0.88));
  mistBank(c, horizon * 0.28, horizon * 0.04, mood.mist);
  // From far to near, the bases sit at 0.72, 0.87 and 1.02 of the horizon and the share of rock in
  // the colour rises from 0.3 to 0.59 and 0.88. The nearest range ends just below the horizon,
  // where the ground or water painted next covers its foot. The mist after each range separates it
  // from the one in front.
  for (int range = 0; range < 3; ++range) {
    const double base = horizon * (0.72 + 0.15 * range);
    mountains(c, base, horizon * (0.58 - 0.03 * range), mix(mood.mist, mood.rock, 0.3 + 0.29 * range), mood.mist,
              0.2 + 0.35 * range);
    mistBank(c, base - horizon * 0.06, horizon * 0.06, mood.mist);
  }
  birds(c, {c.w * c.dice.between(0.15, 0.7), horizon * (sky - 0.02)}, horizon * 0.012);
}

// An area with a wavy upper edge around `y` that fills everything below. Its sides and bottom lie
// outside the picture, so an outline shows along the top alone. Every call rolls a new seed, hence
// two banks differ in shape even at the same height.
QPainterPath bank(Canvas& c, double y, double swell) {
  const quint32 seed = c.dice.below(1 << 30);
  QPainterPath path(QPointF(-5, c.h + 5));
  for (double x = -5; x < c.w + 10; x += 5)
    path.lineTo(x, y + swell * (noise(x / 170, seed) + 0.2 * noise(x / 35, seed) - 0.6));
  path.lineTo(c.w + 5, c.h + 5);
  return path;
}

// Grass from `top` down, with trees along its far edge.
void meadow(Canvas& c, const Mood& mood, double top) {
  const double depth = c.h - top;
  // Trees are limited by the space above the meadow's edge as well as by the picture. With `top`
  // at 0, as `hillock` passes it, their height is 0.
  const double treeHeight = std::min(top * 0.62, c.h * 0.36);
  c.shape(bank(c, top, c.h * 0.03),
          downward({0, top, c.w, depth}, mix(mood.grass, mood.mist, 0.45), shade(mood.grass, 0.12)),
          withAlpha(shade(mood.grass, 0.5), 0.4), 1.2);
  // The numbers of washes, tufts and flower beds follow the meadow's area, so a large ground is as
  // dense as a small one. At 2000 pixels wide and 272 deep there are 61 washes, 109 tufts and 23
  // beds.
  for (int i = 0; i < c.w * depth / 9000; ++i) {
    const QColor wash = i % 2 ? shade(mood.grass, 0.3) : light(mood.grass, 0.4);
    c.glow({c.dice.between(0, c.w), top + depth * c.dice.between(0.15, 1)}, c.dice.between(50, 160), depth * 0.05,
           withAlpha(wash, 0.3));
  }
  for (int i = 0; i < c.w * depth / 5000; ++i) {
    const double near = c.dice.between(0.1, 1);
    // Tufts grow towards the viewer, from about 5 units at the far edge to 13 at the bottom, which
    // gives the flat ground its depth.
    tuft(c, {c.dice.between(0, c.w), top + depth * near}, 4 + 9 * near, withAlpha(shade(mood.grass, 0.45), 0.55));
  }
  for (int i = 0; i < c.w * depth / 24000; ++i) {
    const QPointF bed(c.dice.between(0, c.w), top + depth * c.dice.between(0.1, 1));
    for (int flower = 0; flower < 7; ++flower) {
      c.fillPath(circle(bed + QPointF(c.dice.between(-22, 22), c.dice.between(-6, 6)), c.dice.between(1.2, 2.6)),
                 flower % 2 ? mood.mist : mood.leaves);
    }
  }
  // The fixed 10 in the step keeps the loop moving when the tree height is 0.
  for (double x = c.dice.between(0, 80); x < c.w; x += treeHeight * c.dice.between(0.25, 1.5) + 10) {
    const QPointF foot(x, top + c.h * c.dice.between(0.015, 0.04));
    const double height = treeHeight * c.dice.between(0.55, 1);
    if (c.dice.below(2))
      pine(c, foot, height * 1.15, shade(mood.rock, 0.15), shade(kWood, 0.3));
    else
      leafyTree(c, foot, height * 0.8, mood.leaves);
    if (c.dice.below(2))
      boulder(c, foot + QPointF(height * 0.3, height * 0.08), height * 0.12, mix(mood.rock, mood.earth, 0.5));
  }
}

void road(Canvas& c, const Mood& mood, double top, double bottom) {
  // The road is what the upper bank covers and the lower one does not, so `bottom` must lie
  // clearly below `top`. As each edge has waves of its own, the width varies along the way.
  const QPainterPath path = bank(c, top, 22).subtracted(bank(c, bottom, 26));
  // A broad, faint stroke first; the road covers its inner half, and the outer 6 pixels remain as
  // a worn verge.
  c.outline(path, withAlpha(mood.earth, 0.35), 12);
  c.shape(path, downward(path.boundingRect(), light(mood.earth, 0.15), shade(mood.earth, 0.06)),
          withAlpha(shade(mood.earth, 0.5), 0.35), 1.2);
  for (int i = 0; i < c.w * (bottom - top) / 2200; ++i) {
    const double size = c.dice.between(4, 22);
    const QPointF at(c.dice.between(0, c.w), std::lerp(top, bottom, c.dice.between(0.15, 0.85)));
    c.shape(oval(at, size, size * 0.26), withAlpha(light(mood.earth, 0.4), 0.4),
            withAlpha(shade(mood.earth, 0.5), 0.16), 1);
  }
}

// Builds the scene from back to front: the distance, water, ripples, a boat, then a crag in either
// lower corner. Sizes of the boat and crags follow the shorter side, so they keep their shape in
// pictures of other proportions.
void lakeside(Canvas& c, const Mood& mood) {
  const double shore = c.h * 0.8;
  const double unit = c.side();
  distance(c, mood, shore);
  const QColor water = mix(mood.sky, mood.rock, 0.3);
  // The water starts transparent at the shore, so the foot of the mountains melts into it instead
  // of ending at a line.
  c.fillRect(QRectF(0, shore, c.w, c.h), downward({0, shore, c.w, c.h - shore}, withAlpha(mood.mist, 0), water));
  for (int i = 0; i < 40; ++i) {
    const QPointF at(c.dice.between(0, c.w), c.dice.between(shore, c.h));
    const QPointF half(unit * c.dice.between(0.02, 0.08), 0);
    c.fillPath(brushStroke(at - half, at, at + half, 1.6), withAlpha(i % 2 ? mood.mist : mood.rock, 0.4));
  }
  const QColor dark = shade(mood.rock, 0.55);
  const QPointF boat(c.w * c.dice.between(0.4, 0.6), c.h * 0.87);
  // Places the boat's points in hundredths of the shorter side around its middle, y downwards: the
  // sail's top at -7.5 stands 7.5% of that side above it.
  const auto near = [&](double x, double y) { return boat + QPointF(x, y) * unit * 0.01; };
  c.fillPath(brushStroke(near(-5, -1), near(0, 1.5), near(5, -1.2), unit * 0.012), dark);
  c.shape(
      blob({near(0, -0.6), near(0, -0.6), near(0, -7.5), near(0, -7.5), near(3.6, -5), near(3.4, -1), near(3.4, -1)}),
      mix(mood.sun, mood.mist, 0.5), dark, 1);

  for (const bool left : {true, false}) {
    // Measures from the picture's lower corner, x inwards and y upwards, so the same numbers give
    // a crag on the left and its mirror image on the right.
    const auto at = [&](double x, double y) { return QPointF(left ? x * unit : c.w - x * unit, c.h - y * unit); };
    const double tall = left ? 0.2 : 0.15;
    const QPainterPath crag = blob({at(-0.1, -0.1), at(-0.1, tall), at(0.12, tall + 0.02), at(0.27, tall),
                                    at(0.27, tall * 0.55), at(0.37, tall * 0.4), at(0.46, -0.1)});
    // A pine on the left, a leafy tree and a pavilion on the right. They are painted before the
    // crag, which then hides their feet.
    if (left) {
      pine(c, at(0.1, tall - 0.01), unit * 0.46, shade(mood.rock, 0.35), shade(kWood, 0.55));
    } else {
      leafyTree(c, at(0.04, tall - 0.01), unit * 0.25, mood.leaves);
      for (const double x : {0.135, 0.165, 0.195, 0.225})
        c.line(at(x, tall - 0.02), at(x, tall + 0.08), shade(kRed, 0.25), unit * 0.006);
      // On the right side a larger x lies further left, so 0.265 comes first to make this the
      // upper left corner of the rectangle.
      roof(c, QRectF(at(0.265, tall + 0.14), at(0.095, tall + 0.07)), shade(mood.rock, 0.2), 0.08);
    }
    c.shape(crag, downward(crag.boundingRect(), shade(mood.rock, 0.25), shade(mood.rock, 0.75)), dark, 2);
    for (int i = 0; i < 14; ++i) {
      const double x = c.dice.between(0, 0.22);
      const double y = tall * c.dice.between(0.4, 0.95);
      // Every third stroke is a faint light one and the others are dark: 5 and 9 of the 14.
      c.fillPath(brushStroke(at(x, y), at(x + 0.03, y - 0.02), at(x + 0.035, y - 0.09), unit * 0.008),
                 withAlpha(i % 3 ? dark : mood.mist, i % 3 ? 0.5 : 0.12));
      tuft(c, at(x, tall), unit * 0.02, dark);
    }
  }
}

void landscape(Canvas& c) {
  lakeside(c, moodOf(c));
  // `dim` is the opacity of a black veil over the scenery, drawn before the caption so that the
  // letters keep their brightness. The default of 0 changes nothing.
  c.fillRect(c.box(), withAlpha(Qt::black, c.art.number("dim", 0)));
  c.grain();
  c.letter(c.art.caption, {c.w * 0.15, c.h * 0.3, c.w * 0.7, c.h * 0.25}, {.size = c.h * 0.11});
}

void peaks(Canvas& c) {
  distance(c, moodOf(c), c.h * c.art.number("horizon", 0.68));
  c.grain();
}

void ground(Canvas& c) {
  const double top = c.h * c.art.number("horizon", 0.6);
  meadow(c, moodOf(c), top);
  // The road's edges are shares of the ground below the horizon, so they move with it. In a height
  // of 680 the meadow begins at 408 and the road runs from about 462 to 612.
  road(c, moodOf(c), std::lerp(top, c.h, 0.2), std::lerp(top, c.h, 0.75));
  c.grain();
}

// The upper half of a round patch of ground, its flat side along the bottom, so that turning it about that side's
// middle with a mirrored copy beneath shows the same ground all round.
void hillock(Canvas& c) {
  QPainterPath half;
  half.moveTo(0, c.h);
  // The ellipse is twice as high as the picture, so its centre lies on the bottom edge. The
  // negative sweep leads clockwise from the left end over the top to the right end.
  half.arcTo(QRectF(0, 0, c.w, c.h * 2), 180, -180);
  half.closeSubpath();
  c.setClipPath(half);
  // Starting the meadow at 0 fills the whole half round with grass; the clip gives it its edge.
  meadow(c, moodOf(c), 0);
  road(c, moodOf(c), c.h * 0.55, c.h * 0.8);
  c.grain();
  c.setClipping(false);
}

// An option that is not given yields an empty list, which `cliff` takes to mean no summit or no
// ledges. A trailing semicolon is harmless, but a point without exactly two parts is an error. A
// part that is not a number reads as 0.
QList<QPointF> pointsOf(const Canvas& c, const QString& option) {
  QList<QPointF> points;
  for (const QString& point : c.art.option(option).split(';', Qt::SkipEmptyParts)) {
    const QStringList xy = point.split(',');
    if (xy.size() != 2) throw ContentError(c.art.where, "`" + option + "` takes points as x,y;x,y");
    points.append({xy[0].toDouble(), xy[1].toDouble()});
  }
  return points;
}

// A stretch of a tall rock face, from a ragged left edge to the right edge, with a shelf at each point of `ledges`
// ("x,y;x,y": where a figure's feet stand). Without `top` the face runs on above and below: the edge meets the top and
// bottom rows at x = `edge`, no stroke crosses them and the lowest rows fade out, so that copies stacked one below
// the other, overlapping by those rows, make one cliff.
// With `top` ("x,y;..." from left to right) the face ends upwards in that skyline: the summit. With `clear`, the face
// begins that many rows down, the ledges still counting from the picture's top.
void cliff(Canvas& c) {
  const Mood& mood = moodOf(c);
  // Rows above the face that stay empty, where the piece above shows through with what stands at its foot.
  const double clear = c.art.number("clear", 0);
  // From here to the matching restore, heights count from the top of the face, not of the picture.
  const double h = c.h - clear;
  c.save();
  c.translate(0, clear);
  const double edge = c.art.number("edge", c.w * 0.08);
  const quint32 seed = c.dice.below(1 << 30);
  constexpr double kSeam = 12;
  const QList<QPointF> skyline = pointsOf(c, "top");
  QPainterPath rim;  // The drawn outline: the left edge, and the skyline of a summit; never the cut sides.
  if (skyline.isEmpty()) {
    rim.moveTo(edge, h + 1);
    for (double y = h; y >= -1; y -= 3) {
      // Holds the edge exactly at `edge` within 12 rows of the top and bottom, so stacked copies
      // meet. The raggedness then grows to its full width over the next 12: at row 18 it is at
      // half strength, from row 24 on at full.
      const double away = std::clamp(std::min(y, h - y) / kSeam - 1, 0.0, 1.0);
      const double crag = noise(y / 38, seed) + 0.35 * noise(y / 11, seed + 1) - 0.7;
      rim.lineTo(edge + away * crag * c.w * 0.09, y);
    }
  } else {
    rim.moveTo(edge, h + 1);
    rim.lineTo(edge, h - kSeam);
    QPointF from(edge, h - kSeam);
    for (const QPointF& to : skyline) {
      const double length = QLineF(from, to).length();
      // Walks to the next skyline point in steps of about 6 pixels and pushes each step sideways,
      // at right angles to the line. The push scales with the stretch, by 0.15 of its length but
      // no more than 14 pixels, so short stretches keep their form.
      for (double t = 0.1; t < 1; t += 6 / std::max(length, 6.0)) {
        const QPointF at = from + (to - from) * t;
        rim.lineTo(at + QPointF(-(to - from).y(), (to - from).x()) / length * (noise(t * length / 25, seed) - 0.5) *
                            std::min(length * 0.15, 14.0));
      }
      rim.lineTo(to);
      from = to;
    }
    rim.lineTo(c.w + 1, from.y());
  }
  // The filled face closes the rim along the right and bottom, a pixel outside the picture. `rim`
  // stays open, because it is outlined by itself later.
  QPainterPath body = rim;
  body.lineTo(c.w + 1, rim.currentPosition().y());
  body.lineTo(c.w + 1, h + 1);
  body.closeSubpath();

  const QColor dark = shade(mood.rock, 0.6);
  const QColor stone = mix(mood.rock, mood.mist, 0.25);
  c.fillPath(body, gradient({edge, 0}, {c.w, 0}, {{0, light(stone, 0.45)}, {0.3, stone}, {1, shade(stone, 0.2)}}));
  c.save();
  c.setClipPath(body);
  c.glow({edge, h / 2}, c.w * 0.12, h * 0.9, withAlpha(mood.mist, 0.35));
  const QRectF inner(0, kSeam, c.w, h - kSeam * 2);
  for (int i = 0; i < c.w * h / 9000; ++i) {  // Lighter and darker masses, each ending before a cut side.
    const QPointF at(c.dice.between(edge, c.w), c.dice.between(inner.top(), inner.bottom()));
    // On a stacked piece a mass may reach no further than the nearer cut side, since a glow cut
    // off there would show as a seam. Spots with less than 8 rows to spare are dropped. A summit
    // uses a fixed share of its height.
    const double reach = skyline.isEmpty() ? std::min(at.y() - inner.top(), inner.bottom() - at.y()) : h * 0.2;
    if (reach < 8) continue;
    c.glow(at, reach * c.dice.between(1.2, 2.5), reach,
           withAlpha(i % 2 ? light(stone, 0.5) : shade(stone, 0.35), c.dice.between(0.25, 0.45)));
  }
  // Narrows the body's clip to the rows from 6 to h - 12, so no layer or crack crosses a join or
  // enters the rows that fade out.
  if (skyline.isEmpty()) c.setClipRect(QRectF(0, kSeam * 0.5, c.w, h - kSeam * 1.5), Qt::IntersectClip);
  for (int i = 0; i < c.w * h / 3200; ++i) {  // Layers of the rock.
    const QPointF at(c.dice.between(edge - c.w * 0.05, c.w), c.dice.between(0, h));
    const double length = c.dice.between(40, 140);
    c.fillPath(brushStroke(at, at + QPointF(length / 2, c.dice.between(-4, 4)), at + QPointF(length, 0), 2),
               withAlpha(i % 3 ? dark : light(stone, 0.5), 0.18));
  }
  for (int i = 0; i < c.w * h / 900; ++i) {  // Cracks, mostly downwards.
    const QPointF at(c.dice.between(edge - c.w * 0.05, c.w), c.dice.between(0, h));
    const double length = c.dice.between(12, 48);
    c.fillPath(brushStroke(at, at + QPointF(c.dice.between(-6, 2), length * 0.5),
                           at + QPointF(c.dice.between(-14, 4), length), c.dice.between(1.5, 4)),
               withAlpha(dark, c.dice.between(0.18, 0.45)));
  }
  // The clip has to go before the rim is drawn, or the outer half of its stroke would be cut away.
  c.restore();
  c.outline(rim, withAlpha(kInk, 0.75), 2);
  for (int i = 0; i < 2; ++i) {  // Pines that grow out of the edge, leaning over the drop.
    const double y = c.dice.between(h * 0.3, h * 0.8);
    // Summits get no such pines, and on other pieces one try in three is passed over. The height
    // is rolled before this test.
    if (!skyline.isEmpty() || c.dice.below(3) == 0) continue;
    // Looks from the left for the first point inside the rock at this height, because the ragged
    // edge has no simple formula there, and roots the pine 4 pixels further in.
    for (double x = 0; x < c.w; x += 2) {
      if (!body.contains(QPointF(x, y))) continue;
      pine(c, {x + 4, y}, c.dice.between(30, 46), shade(kJade, 0.35), shade(kWood, 0.4));
      break;
    }
  }
  c.restore();

  // Drawn after the restore, so `clear` does not shift the points. The ledge's half width scales x
  // alone; y is in pixels. The foot's point lies within the upper surface, which reaches from 8
  // above it to 4 below.
  for (const QPointF& foot : pointsOf(c, "ledges")) {
    const double half = c.dice.between(70, 84);
    const auto at = [&](double x, double y) { return foot + QPointF(x * half, y); };
    c.glow(at(0, 24), half * 1.1, 12, withAlpha(kInk, 0.35));
    const QPainterPath front = blob({at(-1, 2), at(-1, 2), at(-0.7, 16), at(-0.2, 22), at(0.4, 19), at(0.85, 11),
                                     at(1.02, 1), at(1.02, 1), at(0, 4)});
    c.shape(front, downward(front.boundingRect(), stone, shade(stone, 0.6)), withAlpha(kInk, 0.7), 1.5);
    for (int k = 0; k < 5; ++k) {
      const double x = c.dice.between(-0.8, 0.8);
      c.fillPath(brushStroke(at(x, 5), at(x - 0.03, 12), at(x - 0.05, 19), 2.2), withAlpha(kInk, 0.35));
    }
    // The grassy top is painted over the front, hiding the front's upper edge.
    const QPainterPath top = blob({at(-1, 2), at(-1, 2), at(-0.8, -5), at(-0.2, -8), at(0.5, -7), at(0.95, -3),
                                   at(1.02, 1), at(1.02, 1), at(0.3, 4), at(-0.4, 4)});
    c.fillPath(top, downward(top.boundingRect(), mix(mood.grass, stone, 0.35), mix(mood.earth, stone, 0.4)));
    c.outline(top, withAlpha(kInk, 0.35), 1);
    for (const double side : {-0.8, -0.5, 0.45, 0.8})
      tuft(c, at(side, c.dice.between(-3, 1)), c.dice.between(6, 10), withAlpha(shade(mood.grass, 0.45), 0.8));
    if (c.dice.below(2)) {
      // Keeps the pine at 0.72 of the half width, to one side or the other, so that the middle
      // stays free for the figure.
      pine(c, at((c.dice.below(2) ? -1 : 1) * 0.72, -2), c.dice.between(40, 60), shade(kJade, 0.3), shade(kWood, 0.3));
    }
  }
  c.grain();
  // The next piece covers the lowest rows; beneath the last one the cliff's foot fades into the mist.
  if (skyline.isEmpty()) c.multiplyAlpha(downward({0, c.h - kSeam, c.w, kSeam}, Qt::black, Qt::transparent));
}

void town(Canvas& c) {
  const Mood& mood = moodOf(c);
  const double top = c.h * c.art.number("horizon", 0.3);
  // The far horizon is put 8% lower than the meadow's edge, so the wavy edge has mountains behind
  // it and no gap opens in its dips.
  distance(c, mood, top * 1.08);
  meadow(c, mood, top);
  road(c, mood, std::lerp(top, c.h, 0.3), std::lerp(top, c.h, 0.42));
  road(c, mood, std::lerp(top, c.h, 0.66), std::lerp(top, c.h, 0.84));
  c.grain();
}

void interior(Canvas& c) {
  const double floor = c.h * 0.66;
  const QColor wood = c.color(kWood);
  // The view is painted over the full width first and shows through the windows of the wall laid
  // on it.
  distance(c, moodOf(c), floor * 0.85);
  // `bays=N` sets the columns where a screen writes between them; else an odd number of bays as wide as they are high.
  const int bays = std::max(1, int(c.art.number("bays", std::max(1, int(c.w / c.h * 2.2)) | 1)));
  // Without the option, a picture of 1136 by 768 comes to 3.25, cut to 3; the `| 1` turns an even
  // count into the next odd one, so a window and not a column stands in the middle.
  const double bay = c.w / bays;
  QPainterPath wall = rounded({0, 0, c.w, floor}, 0);
  for (int i = 0; i < bays; ++i) {
    const QPainterPath window = circle({bay * (i + 0.5), floor * 0.5}, std::min(bay * 0.34, floor * 0.3));
    // The frame goes before the wall, which covers the outer half of this stroke and leaves the
    // inner half around the opening.
    c.outline(window, shade(wood, 0.3), c.h * 0.03);
    // Adding the circle to the wall's own path makes it a hole under the path's default odd-even
    // filling.
    wall.addPath(window);
  }
  c.shape(wall, downward({0, 0, c.w, floor}, mix(kPaper, wood, 0.6), mix(kPaper, wood, 0.2)), wood, c.h * 0.012);
  c.fillRect(QRectF(0, floor * 0.88, c.w, floor * 0.12), shade(wood, 0.15));
  c.fillRect(QRectF(0, floor, c.w, c.h), downward({0, floor, c.w, c.h - floor}, light(wood, 0.1), light(wood, 0.38)));
  // The boards spread from 1/28 of the width apart at the wall to 1/15 at the front, which gives
  // the floor its perspective. The outer ones run beyond the picture so that the corners are
  // filled too.
  for (int i = -16; i <= 16; ++i)
    c.line({c.w * (0.5 + i / 28.0), floor}, {c.w * (0.5 + i / 15.0), c.h}, withAlpha(kInk, 0.25), 1.3);
  // One more column than bays, so the first and last stand half outside the picture. The last lamp
  // falls beyond the right edge.
  for (int i = 0; i <= bays; ++i) {
    const QRectF column(bay * i - c.h * 0.025, 0, c.h * 0.05, floor + c.h * 0.03);
    c.shape(rounded(column, 3), gradient(column.topLeft(), column.topRight(),
                                         {{0, shade(kRed, 0.4)}, {0.35, kRed}, {1, shade(kRed, 0.55)}}));
    const QPointF lamp(bay * i + bay * 0.15, c.h * 0.15);
    c.line({lamp.x(), 0}, lamp + QPointF(0, c.h * 0.07), kGold, 2);
    c.glow(lamp, c.h * 0.12, c.h * 0.12, withAlpha(kGold, 0.5));
    lacquer(c, oval(lamp, c.h * 0.034, c.h * 0.04), QColor(0xe2552f), 1);
  }
  // The beam along the top; `beam=0` leaves it out where a screen writes over the picture's top.
  if (const double beam = c.art.number("beam", 0.065); beam > 0) {
    c.shape(rounded({-2, -2, c.w + 4, c.h * beam}, 0), shade(wood, 0.35), kGold, 2);
  }
  // `guests=N` stands so many guests on the floor, for a picture that says that guests have come in.
  paintGuests(c, int(c.art.number("guests", 0)), std::lerp(floor, c.h, 0.7));
  c.grain();
}

void map(Canvas& c) {
  const Mood& mood = moodOf(c);
  c.fillRect(c.box(), kPaper);
  for (int i = 0; i < 30; ++i)
    c.glow({c.dice.between(0, c.w), c.dice.between(0, c.h)}, c.w * 0.16, c.h * 0.12,
           withAlpha(i % 2 ? mood.grass : mood.earth, 0.35));
  QPainterPath river(QPointF(-10, c.h * 0.3));
  river.cubicTo(c.w * 0.5, c.h * 0.1, c.w * 0.3, c.h * 0.95, c.w + 10, c.h * 0.7);
  // The darker, slightly wider stroke beneath the water remains visible as the river's banks.
  c.outline(river, withAlpha(mood.rock, 0.4), c.h * 0.045);
  c.outline(river, light(kBlue, 0.62), c.h * 0.04);
  // Five rows from top to bottom, with the nearer ones overlapping those behind and the river. The
  // last has its base at 1.04 of the height, below the edge, so peaks also fill the bottom.
  for (double y = 0.16; y < 1.1; y += 0.22) mountains(c, c.h * y, c.h * 0.15, mix(mood.rock, kPaper, 0.4), kPaper, 0.5);
  c.grain();
}

void cloud(Canvas& c) {
  const QColor color = c.color(QColor(0xfffbf0));
  for (int i = 0; i < 26; ++i) {
    const double x = c.dice.between(-1, 1);
    // Puffs shrink from full size in the middle to 0.45 at the ends, which tapers the cloud. The
    // kind decides the opacity, as this one painter serves both clouds and the much thinner fog.
    const double size = 1 - std::abs(x) * 0.55;
    c.glow({c.w * (0.5 + x * 0.33), c.h * (0.58 - c.dice.next() * 0.2 * size)}, c.w * 0.22 * size, c.h * 0.36 * size,
           withAlpha(color, c.art.kind == "fog" ? 0.14 : 0.55));
  }
}

// Wild geese flying leftwards in a V, the leader at the left: two ink strokes a bird, beating at different moments.
void flock(Canvas& c) {
  const int count = c.art.number("count", 7);
  const double size = std::min(c.w / (count * 1.4 + 2), c.h / 3.2);
  const QPointF leader(size * 1.5, c.h / 2);
  for (int i = 0; i < count; ++i) {
    // Birds share a rank in pairs: 0 is the leader, 1 and 2 have rank 1, 3 and 4 rank 2. Odd ones
    // go to the upper arm and even ones to the lower.
    const int rank = (i + 1) / 2;
    const double side = i % 2 == 0 ? 1 : -1;
    const QPointF at = leader + QPointF(rank * size * 2.6, side * rank * size * 1.1) +
                       QPointF(c.dice.between(-0.2, 0.2), c.dice.between(-0.2, 0.2)) * size;
    const double beat = c.dice.between(-0.5, 0.5);
    for (const double wing : {-1.0, 1.0}) {
      c.fillPath(brushStroke(at, at + QPointF(0.5, wing * (0.6 + beat)) * size,
                             at + QPointF(1.2, wing * (0.35 + beat * 0.5)) * size, size * 0.28),
                 withAlpha(c.color(kInk), 0.75));
    }
  }
}

void tree(Canvas& c) {
  const QPointF foot(c.w / 2, c.h * 0.94);
  const double height = std::min(c.h * 0.92, c.w * 1.05);
  // Giving a colour also chooses the kind of tree: leafy in that colour, otherwise a pine in fixed
  // greens.
  if (c.art.has("color"))
    leafyTree(c, foot, height, c.color({}));
  else
    pine(c, foot, height, shade(kJade, 0.3), shade(kWood, 0.3));
}

const Family kFamily(4, {{"landscape", {1136, 768}, landscape},
                         {"peaks", {1500, 680}, peaks},
                         {"ground", {2000, 680}, ground},
                         {"hillock", {1400, 700}, hillock},
                         {"cliff", {600, 170}, cliff},
                         {"town", {1136, 768}, town},
                         {"interior", {1136, 768}, interior},
                         {"map", {1136, 768}, map},
                         {"cloud", {300, 120}, cloud},
                         {"fog", {600, 200}, cloud},
                         {"tree", {160, 180}, tree},
                         {"flock", {240, 120}, flock}});

}  // namespace
}  // namespace content
