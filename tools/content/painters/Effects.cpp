// Lights and bursts. Each moves with the canvas's time, and looks right as a still picture too.
#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "paint/Canvas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

constexpr QColor kLight{0xff, 0xcf, 0x4d};

// Wraps a running time into the range from 0 up to but not including 1, so a particle can start at
// any phase and repeat. -0.25 gives 0.75.
double fraction(double value) { return value - std::floor(value); }
// Zero at both ends and 1 in the middle. Particles that wrap with fraction use it to be invisible
// when they jump from their end to their start.
double swell(double part) { return std::sin(part * kPi); }
// How far an effect that plays once has got.
double progress(const Canvas& c) { return c.time + 0.5 / c.art.frames(); }

// Makes the whole picture span -50..50 on both axes.
void useUnitBox(Canvas& c) {
  // The axes are scaled separately, so round shapes stretch with an oblong picture. Nothing is
  // undone here: a caller that needs pixels again has to save first, as burst does.
  c.translate(c.centre());
  c.scale(c.w / 100, c.h / 100);
}

void twinkle(Canvas& c, QPointF at, double size, const QColor& color) {
  if (size < 0.2) return;
  c.glow(at, size, size, withAlpha(color, 0.75));
  c.fillPath(starShape(at, size, size * 0.18, 4), light(color, 0.85));
}

void glow(Canvas& c) {
  const double size = 0.45 + 0.05 * std::cos(c.time * kTurn);
  c.glow(c.centre(), c.w * size, c.h * size, withAlpha(c.color(kLight), 0.85));
  c.glow(c.centre(), c.w * size / 2, c.h * size / 2, withAlpha(kCream, 0.6));
}

void sparkle(Canvas& c) {
  // The size is also the margin for the places, so even the largest star ends inside the picture.
  const double size = std::min(c.side() * 0.16, 20.0);
  for (int i = 0; i < 11; ++i) {
    // The draws do not depend on time, and they are made even for a star too small to show. If the
    // dice start alike for each frame, the stars keep their places and only their sizes change.
    const QPointF at(c.dice.between(size, c.w - size), c.dice.between(size, c.h - size));
    twinkle(c, at, size * c.dice.between(0.5, 1) * swell(fraction(c.time + i / 11.0)), c.color(kLight));
  }
}

void ring(Canvas& c) {
  // progress adds half a frame, so 7 evenly spaced frames give t from 1/14 to 13/14, and none is
  // spent on the very start or the faded end.
  const double t = progress(c);
  const QColor color = c.color(kLight);
  const QPainterPath path = oval(c.centre(), c.w * (0.26 + 0.19 * t), c.h * (0.26 + 0.19 * t));
  // Full until t is 0.5, then down to nothing at 1.
  c.setOpacity(std::min(1.0, 2 - 2 * t));
  for (const double width : {0.09, 0.06, 0.035}) c.outline(path, withAlpha(color, 0.35), c.side() * width);
  c.outline(path, light(color, 0.8), c.side() * 0.014);
}

// One piece of a ring per frame, from the top and clockwise, so that frames shown together fill the ring up.
void arc(Canvas& c) {
  const double step = 360.0 / c.art.frames();
  const double inset = c.side() * 0.08;
  const QRectF box(inset, inset, c.w - 2 * inset, c.h - 2 * inset);
  QPainterPath piece;
  // Qt counts angles anticlockwise from the right, so 90 is the top and subtracting goes
  // clockwise. Without this move, arcTo would add a line from the path's origin.
  piece.arcMoveTo(box, 90 - c.time * 360);
  // A piece is 15 percent longer than its share, to hide the seams: 8 frames give steps of 45
  // degrees and pieces of 51.75.
  piece.arcTo(box, 90 - c.time * 360, -step * 1.15);
  const QColor color = c.color(kLight);
  c.outline(piece, withAlpha(color, 0.45), c.side() * 0.1);
  c.outline(piece, light(color, 0.5), c.side() * 0.05);
}

void burst(Canvas& c) {
  const double t = progress(c);
  const QColor color = c.color(QColor(0xffa534));
  c.save();
  useUnitBox(c);
  c.setOpacity(std::min(1.0, 2.2 - 2.2 * t));
  c.glow({}, 20 + 28 * t, 20 + 28 * t, color);
  for (int i = 0; i < 22; ++i) {
    const double angle = c.dice.between(0, kTurn);
    // The square root throws the streaks out fast and then slows them: at a quarter of the time
    // they have half their reach.
    const double reach = c.dice.between(28, 49) * std::sqrt(t);
    c.fillPath(brushStroke(polar(angle, reach * t * 0.8), polar(angle, reach * 0.7), polar(angle, reach), 3),
               light(color, c.dice.between(0.1, 0.9)));
  }
  twinkle(c, {}, 34 * (1 - t), kCream);
  c.restore();
}

void halo(Canvas& c) {
  const QColor color = c.color(kLight);
  const double size = std::clamp(c.side() * 0.09, 3.0, 10.0);
  const QPainterPath path = rounded(inset(c.box(), size), size);
  for (const double width : {1.5, 0.9, 0.35}) c.outline(path, withAlpha(color, 0.3), size * width);
  constexpr int kTail = 30;
  for (const double start : {0.0, 0.5}) {
    for (int i = 1; i <= kTail; ++i) {
      const double strength = double(i) / kTail;
      // In one cycle a light covers half the path and arrives where the other one began, so the
      // loop closes without a jump. The tail is 22 percent of the path long, with its head at
      // strength 1, and fraction carries it past the path's end.
      const QPointF at = path.pointAtPercent(fraction(start + c.time / 2 + strength * 0.22));
      c.glow(at, size * strength, size * strength, withAlpha(light(color, strength * 0.7), strength));
    }
  }
}

void rays(Canvas& c) {
  constexpr int kRays = 12;
  const QColor color = c.color(kLight);
  useUnitBox(c);
  QRadialGradient fading({}, 50);
  fading.setStops({{0, light(color, 0.8)}, {0.45, withAlpha(color, 0.65)}, {1, withAlpha(color, 0)}});
  for (int i = 0; i < kRays; ++i) {
    // A cycle turns the wheel by one ray, 30 degrees, after which twelve equal rays look as they
    // did at the start.
    const double angle = (i + c.time) * kTurn / kRays;
    c.fillPath(polygon({{}, polar(angle - 0.13, 50), polar(angle + 0.13, 50)}), fading);
  }
  c.glow({}, 30, 30, withAlpha(light(color, 0.5), 0.8));
}

void slash(Canvas& c) {
  const double t = progress(c);
  const QColor color = c.color(QColor(0x7cc8ff));
  useUnitBox(c);
  for (int cut = 0; cut < 3; ++cut) {
    // The cuts overlap: they begin at t = 0, 1/6 and 1/3 and are over at 2/3, 5/6 and 1.
    const double age = std::clamp(t * 1.5 - cut * 0.25, 0.0, 1.0);
    // The turns add up, so a cut lies 40 to 80 degrees on from the one before.
    c.rotate(c.dice.between(40, 80));
    c.setOpacity(swell(age));
    // The tip crosses in the first 40 percent of the cut's age and then stays while the cut fades.
    const QPointF end(-44 + 88 * std::min(1.0, age * 2.5), 8);
    for (const double width : {18.0, 11.0})
      c.fillPath(brushStroke({-44, 8}, {(end.x() - 44) / 2, -22}, end, width), withAlpha(color, 0.5));
    c.fillPath(brushStroke({-44, 8}, {(end.x() - 44) / 2, -22}, end, 5), Qt::white);
  }
}

void flame(Canvas& c) {
  const QColor color = c.color(QColor(0xf2571f));
  useUnitBox(c);
  c.glow({0, 18}, 46, 32, withAlpha(color, 0.5));
  for (int i = 0; i < 36; ++i) {
    const double age = fraction(c.time + c.dice.next());
    // Later tongues are yellower, keep closer to the middle and rise less, so the hot core is
    // painted over the redder edge.
    const double heat = i / 36.0;
    const QPointF at(c.dice.between(-26, 26) * (1 - age * 0.6) * (1.1 - heat * 0.6),
                     44 - age * 52 * (1.1 - heat * 0.5));
    const double tall = 34 * swell(age * 0.8 + 0.2);
    c.fillPath(brushStroke(at, at + QPointF(c.dice.between(-6, 6), -tall * 0.25), at - QPointF(0, tall), tall * 0.5),
               withAlpha(mix(color, QColor(0xfff2a0), heat), 0.7));
  }
}

void smoke(Canvas& c) {
  useUnitBox(c);
  for (int i = 0; i < 16; ++i) {
    const double age = fraction(c.time + i / 16.0);
    const double size = 12 + 16 * age;
    c.glow({c.dice.between(-20, 20) * age, 36 - 56 * age}, size, size,
           withAlpha(c.color(QColor(0xe8e4da)), 0.6 * swell(age)));
  }
}

void swirl(Canvas& c) {
  constexpr int kArms = 5;
  const QColor color = c.color(QColor(0x6fe0c0));
  useUnitBox(c);
  c.glow({}, 44, 44, withAlpha(color, 0.45));
  for (int i = 0; i < kArms; ++i) {
    // As in rays, a cycle moves one arm to the place of the next.
    const double angle = (i + c.time) * kTurn / kArms;
    for (const double width : {11.0, 4.0}) {
      c.fillPath(brushStroke(polar(angle, 8), polar(angle - 0.6, 46), polar(angle - 1.7, 44), width),
                 withAlpha(light(color, 1 - width / 12), 0.75));
    }
  }
}

void petals(Canvas& c) {
  const double size = std::clamp(c.side() / 14, 3.0, 10.0);
  for (int i = 0; i < 24; ++i) {
    const double age = fraction(c.time + c.dice.next());
    const QPointF at(c.w * c.dice.between(0.12, 0.88) + std::sin(age * 7 + i) * size, c.h * age);
    const QPointF half = polar(age * 9 + i, size);
    c.fillPath(brushStroke(at - half, at, at + half, size),
               withAlpha(light(c.color(QColor(0xf08fa8)), c.dice.next() * 0.5), swell(age) * 2));
  }
}

// One petal or leaf, which turns over as it falls.
void petal(Canvas& c) {
  const QColor color = c.color(QColor(0xf08fa8));
  c.useUnitSquare();
  // The width swings between 1 and 0.3 of the full one. It never reaches zero, so the petal does
  // not vanish when seen from its edge.
  c.scale(0.65 + 0.35 * std::cos(c.time * kTurn), 1);
  c.shape(blob({{0, 46}, {0, 46}, {-48, -5}, {-16, -52}, {0, -32}, {0, -32}, {16, -52}, {48, -5}}),
          downward({0, -45, 1, 90}, light(color, 0.55), color), withAlpha(shade(color, 0.3), 0.6), 3);
}

// A carp that leaps out of the water and back.
void fish(Canvas& c) {
  const QColor color = c.color(QColor(0xf07a3c));
  c.useUnitSquare();
  // The ripple is drawn before the opacity and the moves below, so it stays where the fish left
  // the water and fades by its own alpha.
  c.outline(oval({-24, 36}, 4 + 20 * c.time, 1 + 6 * c.time), withAlpha(kCream, 1 - c.time), 2);
  c.setOpacity(std::min(1.0, 4 * std::sin(c.time * kPi)));
  c.translate(-24 + 48 * c.time, 34 - 55 * std::sin(c.time * kPi));
  c.rotate(-75 + 150 * c.time);
  c.shape(polygon({{-12, 0}, {-27, -9}, {-23, 0}, {-27, 9}}), color, shade(color, 0.5), 1);
  c.shape(oval({0, 0}, 18, 7.5), downward({0, -7, 1, 14}, color, kCream), shade(color, 0.5), 1);
  c.fillPath(circle({11, -2}, 1.4), kInk);
}

void particle(Canvas& c) {
  twinkle(c, c.centre(), c.side() * (0.42 + 0.08 * std::cos(c.time * kTurn)), c.color(kLight));
}

// A skill's effect archive. The game shows the frames at twice their size.
Files skill(const Art& art) {
  static const char* const kShapes[] = {"burst", "slash", "swirl", "flame"};
  static const char* const kColors[] = {"#ffa534", "#7cc8ff", "#6fe0c0", "#f2571f", "#c58bff"};
  constexpr int kRiseAboveGround = 100;
  Art frames = art;
  frames.name = "frame";
  frames.kind = art.option("shape", kShapes[art.seed() % std::size(kShapes)]);
  // The shape must be a kind with a painter. That also turns away `skill` itself, which has none.
  if (!findKind(frames.kind) || !findKind(frames.kind)->paint) throw ContentError(art.where, "unknown shape");
  // The options are replaced, not extended, so nothing else set on the skill reaches its frames.
  frames.options = {{"frames", art.option("frames", "7")},
                    {"seed", QString::number(art.seed())},
                    {"color", art.option("color", kColors[art.seed() % std::size(kColors)])}};
  const Atlas atlas = packAtlas(paintRegions(frames));
  // The origin is in doubled pixels, so minus the width plus the width centres the picture. At 160
  // by 160 the top is -260 and the shown height 320, which puts the middle 100 above the ground.
  const QString origins = QString("<Origins><Origin left=\"%1\" top=\"%2\"/></Origins>")
                              .arg(-art.size.width())
                              .arg(-art.size.height() - kRiseAboveGround);
  const QString id = art.baseName();
  return {{art.name, encodeArchive({{id + ".png", encodePng(atlas.sheet)},
                                    {id + ".xml", atlas.xml},
                                    {id + "_origins.xml", origins.toUtf8()}})}};
}

constexpr QSize kUsual{120, 120};
const Family kFamily(2, {{"glow", kUsual, glow},
                         {"arc", kUsual, arc},
                         {"sparkle", kUsual, sparkle},
                         {"burst", kUsual, burst},
                         {"ring", kUsual, ring},
                         {"halo", kUsual, halo},
                         {"rays", kUsual, rays},
                         {"slash", kUsual, slash},
                         {"flame", kUsual, flame},
                         {"smoke", kUsual, smoke},
                         {"swirl", kUsual, swirl},
                         {"petals", kUsual, petals},
                         {"petal", {32, 32}, petal},
                         {"fish", {120, 120}, fish},
                         {"particle", {24, 24}, particle},
                         {"skill", {160, 160}, {}, skill}});

}  // namespace
}  // namespace content
