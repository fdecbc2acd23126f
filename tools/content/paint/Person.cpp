/*
 * Derives a person's looks from the art's seed and paints the head and weapon from them. The
 * constructor makes all the random choices; the painters use no dice and read the Person and a
 * Glance, so one person keeps the same features through different turns, winds and moods. Heads
 * are drawn around the origin with y downwards, and the caller places them by the canvas's
 * transform. paintHairBehind must come before paintHead, or its filled locks would cover the face.
 */
#include "paint/Person.h"

namespace content {
namespace {

using Hair = Person::Hair;

constexpr double kPen = 1.7;

// Fixed to the head and not to the shape filled, so the fringe and the hair behind it shade alike
// at the same height.
QBrush hairBrush(const Person& person) {
  return gradient({0, -70}, {0, 40},
                  {{0, person.hairColor},
                   {0.28, light(person.hairColor, 0.2)},
                   {0.45, person.hairColor},
                   {1, shade(person.hairColor, 0.2)}});
}

void eye(Canvas& c, const Person& person, const Glance& glance, double side) {
  c.save();
  c.translate(side * 16.5 + glance.turn * 8, 9);
  // The eye is drawn once, for side 1, and mirrored for -1. The eye on the side that the head
  // turns to gets narrower: at a turn of 1 the scales are 0.86 and -1.14.
  c.scale(side * (1 - side * glance.turn * 0.14), 1);
  // Lowers the inner end of the brow and raises the outer one. A sternness of 1 with shouting
  // gives 6, so the ends lie at -6 and -19.
  const double brow = person.sternness * 3 + (glance.shouting ? 3 : 0);
  c.fillPath(brushStroke({-9, -12 + brow}, {1, -17}, {12, -13 - brow}, person.woman ? 2 : 4.2),
             shade(person.hairColor, 0.3));
  if (glance.eyesShut) {
    c.fillPath(brushStroke({-9, 1}, {0, 5}, {10, 0}, 3), kInk);
  } else {
    // Sternness narrows a man's eyes, from 8.5 to 7 at 1; a woman's stay at 10.5.
    const double open = person.woman ? 10.5 : 8.5 - person.sternness * 1.5;
    QPainterPath lid(QPointF(-8.5, 2));
    lid.quadTo(-1, -open - 1, 9.5, -1.5);
    // A copy, so that the upper lid can be inked later without the lower edge.
    QPainterPath white = lid;
    white.quadTo(3, open - 1, -8.5, 2);
    c.fillPath(white, QColor(0xfffdf6));
    // Multiplying by `side` undoes the mirroring, so both eyes look the same way.
    const QPointF iris(side * glance.turn * 1.8 + 0.3, -0.5);
    // Cut to the white, or the iris would show over the lids.
    c.fillPath(circle(iris, 4.9).intersected(white), downward({0, -4, 1, 9}, kInk, QColor(0x7a4a2a)));
    // Here too `side` undoes the mirroring: the glint sits to the left in both eyes.
    c.fillPath(circle(iris + QPointF(-1.5 * side, -1.4), 1.3), Qt::white);
    c.outline(lid, kInk, 2.1);
    if (person.woman) c.fillPath(brushStroke({6, -3}, {10, -2}, {13.5, -5}, 2), kInk);
  }
  c.glow({4, 14}, 10, 6, withAlpha(QColor(0xe8706a), person.woman ? 0.45 : 0.15));
  c.restore();
}

void face(Canvas& c, const Person& person, const Glance& glance) {
  // The chin, nose, mouth and beard shift with the turn, while the ears move the other way by 0.4
  // of it.
  const double x = glance.turn * 8;
  const double jaw = person.woman ? 31 : 35;
  const QColor contour = shade(person.skin, 0.62);
  // The ears come first, so that the face covers their inner edges.
  for (const double side : {-1.0, 1.0})
    c.shape(oval({side * 37 - x * 0.4, 11}, 5.5, 9), shade(person.skin, 0.06), contour, kPen);
  c.shape(blob({{-38, -42}, {38, -42}, {38, 8}, {jaw, 32}, {x, 52}, {-jaw, 32}, {-38, 8}}),
          gradient({-38, 0}, {10, 0}, {{0, mix(person.skin, QColor(0xc9805a), 0.35)}, {1, person.skin}}), contour,
          kPen);
  for (const double side : {-1.0, 1.0}) eye(c, person, glance, side);
  c.fillPath(brushStroke({x + 1, 16}, {x + 5.5, 24}, {x - 1, 24.5}, 1.6), withAlpha(contour, 0.75));
  if (person.bearded) {
    c.shape(blob({{x - 13, 38},
                  {x, 41},
                  {x + 13, 38},
                  {x + 10, 58},
                  {x - glance.wind * 8, 78},
                  {x - glance.wind * 8, 78},
                  {x - 10, 58}}),
            person.hairColor, kInk, 1);
    for (const double side : {-1.0, 1.0})
      c.shape(brushStroke({x, 28}, {x + side * 14, 26}, {x + side * 19, 42}, 5), person.hairColor, kInk, 0.7);
  }
  // Comes after the beard, whose moustache would otherwise cover the mouth. A closed mouth
  // flattens with sternness: its middle control point goes from 36 to 33.5 at 1, and down to 37.5
  // at -0.6, a smile.
  if (glance.shouting)
    c.shape(oval({x, 34}, 5.5, 4.5), shade(kRed, 0.4), contour, 1);
  else
    c.fillPath(brushStroke({x - 6.5, 32.5}, {x, 36 - person.sternness * 2.5}, {x + 6.5, 32.5}, person.woman ? 4.2 : 2),
               person.woman ? QColor(0xcf4a48) : contour);
}

void fringe(Canvas& c, const Person& person, const Glance& glance) {
  // Where the hairline rises to its notch; it moves with the head's turn.
  const double part = glance.turn * 10 + person.parting;
  QPainterPath hair(QPointF(-38, 16));
  hair.cubicTo(-54, -30, -30, -53, 0, -53);
  hair.cubicTo(30, -53, 53, -30, 38, 16);
  // From here the path returns along the hairline, up to the parting and down again, which leaves
  // the forehead bare.
  hair.quadTo(36, -4, 30, -12);
  hair.quadTo(part + 12, -14, part, -31);
  hair.quadTo(part - 8, -16, -29, -10);
  hair.quadTo(-35, -2, -38, 16);
  c.shape(hair, hairBrush(person), kInk, kPen);
  for (const double side : {-1.0, 1.0}) {
    for (const double reach : {22.0, 33.0})
      c.fillPath(brushStroke({part + side * 3, -46}, {side * reach, -44}, {side * (reach + 6), -18}, 1.3),
                 withAlpha(kCream, 0.2));
    // Locks in front of the ears, whose ends the wind carries left.
    if (person.woman || person.hair == Hair::Loose || person.hair == Hair::Ponytail) {
      c.fillPath(brushStroke({side * 31, -24}, {side * 43, 12}, {side * 33 - glance.wind * 8, 56}, 8),
                 person.hairColor);
    }
  }
}

void headwear(Canvas& c, const Person& person) {
  switch (person.hair) {
    case Hair::Headband:
      c.shape(blob({{-43, -12},
                    {-43, -12},
                    {0, -26},
                    {43, -12},
                    {43, -12},
                    {42, -24},
                    {42, -24},
                    {0, -38},
                    {-42, -24},
                    {-42, -24}}),
              person.sash, kInk, kPen);
      c.shape(circle({4, -28}, 4.5), kGold, kInk, 1);
      break;
    case Hair::StrawHat:
      c.shape(blob({{-72, -20}, {-72, -20}, {0, -72}, {0, -72}, {72, -20}, {72, -20}, {0, -12}}),
              downward({0, -70, 1, 55}, QColor(0xe6c886), QColor(0xb48a48)), kInk, kPen);
      for (int i = -3; i <= 3; ++i) c.line({0, -70}, {i * 18.0, -18}, withAlpha(kWood, 0.4), 1);
      break;
    case Hair::Cap:
      c.shape(blob({{-36, -28}, {-36, -28}, {-30, -78}, {30, -78}, {36, -28}, {36, -28}, {0, -38}}),
              shade(person.robe, 0.45), kInk, kPen);
      c.shape(rounded({-4, -52, 14, 12}, 3), light(kJade, 0.4), kGold, 1.4);
      break;
    case Hair::Shaved:
      // Two rows of three dots: the remainder picks the column and the whole quotient the row.
      for (int i = 0; i < 6; ++i)
        c.fillPath(circle({-5.0 + i % 3 * 8, -31.0 + i / 3 * 7}, 1.5), shade(person.skin, 0.4));
      break;
    // Any style without a case of its own gets a pin and clasp, as would one added later.
    default:
      c.line({-24, -53}, {22, -58}, kGold, 2.6);
      c.shape(rounded({-10, -60, 18, 10}, 3), person.woman ? person.sash : kGold, kInk, 1.2);
  }
  // The blossom is independent of the hair style.
  if (!person.woman) return;
  for (int petal = 0; petal < 5; ++petal)
    c.shape(circle(QPointF(-30, -36) + polar(petal * kTurn / 5, 6), 4.6), person.blossom, shade(kRed, 0.1), 0.7);
  c.fillPath(circle({-30, -36}, 3), kGold);
}

}  // namespace

// Each draw moves the dice on, so inserting, removing or reordering one changes the later features
// of people who are already in use.
Person::Person(const Art& art) {
  static const QColor kSkins[] = {0xfbdfc2, 0xf5d2ae, 0xeac096, 0xdfae84};
  static const QColor kHairColors[] = {0x25202a, 0x2c2220, 0x55321f, 0x222a3a, 0x5c2a28};
  static const QColor kRobes[] = {0x3d6fa8, 0xb23a30, 0x3c8a70, 0xeae3d2, 0x6f4a96,
                                  0x39404f, 0xd08a34, 0x5aa0b4, 0x7c8c42, 0x8a3550};
  static const QColor kGowns[] = {0xe48ba0, 0x7cc0b0, 0xc43c3c, 0xf0e9dc, 0x9c7cc8, 0x74a4d8, 0xecc060};
  static const QColor kSashes[] = {0xc5352b, 0xe0b040, 0x2c3a5c, 0x2f7d68};
  // Repeats are weights: a topknot, ponytail or headband comes up twice in ten, the others once.
  static const Hair kMensHair[] = {Hair::Topknot,  Hair::Topknot,  Hair::Ponytail, Hair::Ponytail, Hair::Loose,
                                   Hair::Headband, Hair::Headband, Hair::StrawHat, Hair::Cap,      Hair::Shaved};
  static const Hair kWomensHair[] = {Hair::Ponytail, Hair::Loose, Hair::Buns};
  Dice dice(art.seed() * 31ull + 50);
  // The dice are thrown even when the option is given, so naming the sex that chance would have
  // chosen changes nothing else.
  const QString sex = art.option("sex", dice.below(3) == 0 ? "f" : "m");
  woman = sex == "f" || sex == "1";
  hair = woman ? dice.pick(kWomensHair) : dice.pick(kMensHair);
  // The 6 must match the number of weapons, or a new one would not come up.
  weapon = Weapon(dice.below(6));
  const bool old = !woman && dice.below(6) == 0;
  // Old men are bearded without a throw. With the fifth of the others that makes 1/6 + 5/6 * 1/5,
  // a third of all men.
  bearded = old || (!woman && dice.below(5) == 0);
  sternness = woman ? dice.between(-0.6, 0.3) : dice.between(-0.2, 1);
  skin = woman ? kSkins[dice.below(2)] : dice.pick(kSkins);
  hairColor = old ? QColor(0xd5d2cc) : dice.pick(kHairColors);
  // The default is drawn whether or not the art names a colour, so naming one leaves the later
  // choices as they were.
  robe = namedColor(art, woman ? dice.pick(kGowns) : dice.pick(kRobes));
  // Cream or gold would hardly show on a pale robe: 0xeae3d2 has a grey of 226 and gets blue.
  // Darker robes cost one more throw.
  trim = qGray(robe.rgb()) > 200 ? kBlue : dice.below(2) ? kCream : light(kGold, 0.2);
  sash = dice.pick(kSashes);
  static const QColor kBlossoms[] = {0xf7b6c4, 0xfff4e0, 0xe8584a, 0xc4a6ee, 0x9adcd0};
  blossom = dice.pick(kBlossoms);
  parting = dice.between(-14, 10);
}

void paintHairBehind(Canvas& c, const Person& person, const Glance& glance) {
  // Positive wind blows to the left; a strength of 1 moves the tips by 26.
  const double blow = glance.wind * 26;
  const auto lock = [&](const QPainterPath& path) { c.shape(path, hairBrush(person), kInk, kPen); };
  if (person.hair == Hair::Shaved) return;
  // Not part of the chain below, so loose hair also gets the knot on top from its last branch.
  if (person.hair == Hair::Loose) {
    lock(blob({{-44, -40},
               {44, -40},
               {50, 30},
               {46 - blow, 96},
               {46 - blow, 96},
               {-blow, 84},
               {-54 - blow, 100},
               {-54 - blow, 100},
               {-52, 30}}));
  }
  if (person.hair == Hair::Ponytail) {
    lock(blob({{8, -56},
               {-8, -88},
               {-58 - blow / 2, -66},
               {-62 - blow, 0},
               {-66 - blow * 1.6, 62 - blow},
               {-66 - blow * 1.6, 62 - blow},
               {-36, 10},
               {-26, -46}}));
  } else if (person.hair == Hair::Buns) {
    for (const double side : {-1.0, 1.0}) lock(circle({side * 33, -47}, 18));
  } else if (person.hair != Hair::StrawHat) {
    lock(oval({-1, -63}, 15, 14));
  }
  if (person.hair == Hair::Headband || person.hair == Hair::Topknot) {
    // Two ribbon ends of different length. Wind lifts them as it carries them back: at 1 the
    // shorter ends at 16 - 26 = -10, above the middle of the face.
    for (const double drop : {16.0, 42.0})
      c.shape(brushStroke({-30, -30}, {-56, -30}, {-60 - blow - drop * 0.1, drop - blow}, 8), person.sash, kInk, 1);
  }
}

// Each layer overlaps the one before: the fringe covers the top of the face, and the headwear the
// fringe. A shaved head skips the fringe but still needs headwear() for its dots.
void paintHead(Canvas& c, const Person& person, const Glance& glance) {
  face(c, person, glance);
  if (person.hair != Hair::Shaved) fringe(c, person, glance);
  headwear(c, person);
}

// Drawn along the x axis with the hand near the origin and the tip to the right; the caller turns
// it into place.
void paintWeapon(Canvas& c, Person::Weapon weapon, const QColor& accent) {
  using Weapon = Person::Weapon;
  // The sudden step from light to dark halfway across reads as the ridge of the blade.
  const QBrush steel = gradient(
      {0, -5}, {0, 5}, {{0, Qt::white}, {0.5, QColor(0xd5dde3)}, {0.55, QColor(0x98a6b3)}, {1, QColor(0xc2ccd4)}});
  const auto piece = [&](const QPainterPath& path, const QBrush& fill) { c.shape(path, fill, kInk, 1.3); };
  switch (weapon) {
    case Weapon::Sword:
    case Weapon::Sabre:
      // Both blades share the hilt below, which is painted afterwards so that the guard hides the
      // blade's root at x = 10.
      piece(weapon == Weapon::Sword
                ? polygon({{10, -4}, {92, -3.5}, {104, 0}, {92, 3.5}, {10, 4}})
                : blob({{10, -4}, {10, -4}, {60, -3}, {98, -16}, {98, -16}, {84, 12}, {10, 5}, {10, 5}}),
            steel);
      piece(brushStroke({-16, 0}, {-26, 4}, {-26, 22}, 6), kRed);
      piece(rounded({-17, -3, 26, 6}, 2), kWood);
      piece(rounded({8, -10, 6, 20}, 3), kGold);
      break;
    case Weapon::Staff:
      piece(rounded({-62, -3, 165, 6}, 3), light(kWood, 0.15));
      for (const double x : {-64.0, 90.0}) piece(rounded({x, -4, 16, 8}, 2), kGold);
      break;
    case Weapon::Spear:
      piece(rounded({-62, -2.5, 155, 5}, 2), shade(kRed, 0.35));
      piece(brushStroke({90, 0}, {80, 4}, {74, 20}, 11), kRed);
      // Comes last, to cover the end of the shaft at 93 and the top of the tassel.
      piece(polygon({{88, 0}, {97, -7}, {124, 0}, {97, 7}}), steel);
      break;
    case Weapon::Fan:
      // Eight wedges of 0.22 radians, from -0.88 to 0.88, so the fan opens evenly about the axis.
      // A negative odd rib leaves -1, which still counts as true and keeps the colours
      // alternating.
      for (int rib = -4; rib < 4; ++rib)
        c.shape(polygon({{}, polar(rib * 0.22, 48), polar(rib * 0.22 + 0.22, 48)}),
                rib % 2 ? kCream : light(accent, 0.6), kWood, 1);
      break;
    case Weapon::Fists: break;
  }
}

}  // namespace content
