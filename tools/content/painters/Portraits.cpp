// Heads and busts.
#include "paint/Kinds.h"
#include "paint/Person.h"

namespace content {
namespace {

// Works in the units that `head` and `bust` scale to, with the head around the origin and y
// growing downwards. The layers go from the robe to the neck, collar, folds and sash, each over
// the last.
void shoulders(Canvas& c, const Person& person) {
  const double wide = person.woman ? 62 : 74;
  const QBrush cloth = gradient({-wide, 60}, {wide, 170},
                                {{0, light(person.robe, 0.2)}, {0.5, person.robe}, {1, shade(person.robe, 0.3)}});
  const QColor fold = withAlpha(shade(person.robe, 0.6), 0.6);
  // The robe runs down to 210, past the lower edge of both pictures, so its bottom outline stays
  // out of sight.
  c.shape(blob({{-16, 52},
                {-16, 52},
                {-wide, 68},
                {-wide - 14, 120},
                {-wide - 24, 210},
                {-wide - 24, 210},
                {wide + 24, 210},
                {wide + 24, 210},
                {wide + 14, 120},
                {wide, 68},
                {16, 52},
                {16, 52}}),
          cloth, kInk, 1.8);
  // The neck starts at 30, high enough for the head painted later to cover its upper edge. Its
  // darker top serves as the chin's shadow.
  c.shape(polygon({{-13, 30}, {14, 30}, {15, 58}, {1, 84}, {-14, 58}}),
          downward({0, 42, 1, 22}, shade(person.skin, 0.28), person.skin), shade(person.skin, 0.6), 1.4);
  // The short side of the collar goes first, since the long one drawn next crosses over it to the
  // sash.
  c.shape(polygon({{-15, 50}, {8, 86}, {0, 100}, {-27, 57}}), shade(person.trim, 0.12), kInk, 1.4);
  c.shape(
      blob({{16, 50}, {16, 50}, {4, 86}, {-40, 134}, {-40, 134}, {-34, 148}, {-34, 148}, {14, 98}, {28, 57}, {28, 57}}),
      person.trim, kInk, 1.4);
  for (const double side : {-1.0, 1.0}) {
    c.fillPath(brushStroke({side * (wide - 18), 96}, {side * (wide - 26), 140}, {side * (wide - 24), 200}, 3.5), fold);
    c.fillPath(brushStroke({side * (wide - 4), 120}, {side * (wide - 4), 150}, {side * (wide + 8), 184}, 2.2), fold);
    for (int petal = 0; petal < 5; ++petal)
      c.fillPath(circle(QPointF(side * (wide - 24), 84) + polar(petal * kTurn / 5, 5), 2.8),
                 withAlpha(person.trim, 0.55));
  }
  c.shape(rounded({24 - wide, 150, 2 * wide - 48, 20}, 4), person.sash, kInk, 1.5);
  c.shape(circle({2, 160}, 9), light(kJade, 0.45), kGold, 2.4);
}

// The order makes the depth: hair behind the shoulders, then the robe, then the face over the
// neck.
void portrait(Canvas& c, const Person& person) {
  paintHairBehind(c, person, {});
  shoulders(c, person);
  paintHead(c, person, {});
  c.grain(0.6);
}

void head(Canvas& c) {
  const Person person(c.art);
  const QColor ground = mix(person.robe, kPaper, 0.5);
  const QPainterPath tile = rounded(c.box(), c.side() * 0.08);
  // A cutout loses the coloured ground but keeps the rounded clip below.
  if (!c.art.has("cutout")) {
    c.fillPath(tile, downward(c.box(), shade(ground, 0.35), ground));
    c.glow(c.centre(), c.w / 2, c.h / 2, withAlpha(kCream, 0.8));
  }
  // The tile is measured in picture pixels, so the clip must be set before the canvas is moved and
  // scaled.
  c.setClipPath(tile);
  c.translate(c.w / 2, c.h * 0.5);
  // The shorter side spans 138 units, so a square picture ends 69 below the origin: collar and
  // shoulders show, the sash at 150 does not.
  c.scale(c.side() / 138, c.side() / 138);
  portrait(c, person);
}

void bust(Canvas& c) {
  const Person person(c.art);
  const double scale = std::min(c.w / 215, c.h / 265);
  // Puts y = 180 on the bottom edge. Of the 265 units of height that leaves at least 85 above the
  // origin for the head and hair, and the sash stays in view.
  c.translate(c.w / 2, c.h - 180 * scale);
  c.scale(scale, scale);
  if (person.weapon != Person::Weapon::Fan) {  // Slung across the back.
    // Swords and sabres show their hilt over the shoulder; other weapons lie across at another
    // angle and place. Being painted before the portrait, the weapon is covered by the body, and
    // the restore keeps its turn from reaching the figure.
    const bool hiltUp = person.weapon == Person::Weapon::Sword || person.weapon == Person::Weapon::Sabre;
    c.save();
    c.translate(hiltUp ? QPointF(68, 26) : QPointF(44, 110));
    c.rotate(hiltUp ? 116 : -74);
    c.scale(1.35, 1.35);
    paintWeapon(c, person.weapon, person.sash);
    c.restore();
  }
  portrait(c, person);
  c.multiplyAlpha(downward({0, c.h * 0.92, c.w, c.h * 0.08}, Qt::black, Qt::transparent));
}

const Family kFamily(1, {{"head", {81, 81}, head}, {"bust", {360, 400}, bust}});

}  // namespace
}  // namespace content
