/*
 * Draws certain symbols as vector emblems. `paintEmblem` looks the symbol up in a table, maps the
 * box onto a square of 100 units and runs the painter found there; for other symbols it draws
 * nothing and returns false, leaving the caller to draw them another way. Several painters take
 * their colour from the entry's `hint` option, or from its name when there is no hint. Painters
 * may turn or scale the canvas freely, as the transform is restored after them.
 */
#include "paint/Emblems.h"

#include "paint/Motifs.h"
#include "paint/Person.h"

namespace content {
namespace {

// Every emblem fills the square from -50 to 50.
constexpr QRectF kSquare{-50, -50, 100, 100};
// In units of the square, so outlines grow and shrink with the emblem.
constexpr double kPen = 3;

// The gradient spans the whole square and not the shape being filled, so the parts of an emblem
// share one light from above.
QBrush lit(const QColor& color) { return downward(kSquare, light(color, 0.45), shade(color, 0.25)); }

// The colour that the entry's words name, else one by its seed.
QColor material(Canvas& c) {
  static const std::pair<QString, QColor> kMaterials[] = {
      {"ruby", 0xe03a44},     {"amber", 0xf0a028}, {"sapphire", 0x3f7fe0}, {"emerald", 0x2fb868}, {"jade", 0x62c8a0},
      {"amethyst", 0xa060e0}, {"topaz", 0xf2d24b}, {"silver", 0xd0d6de},   {"onyx", 0x5a5868},    {"azure", 0x4fb0dc}};
  const QString words = c.art.option("hint", c.art.baseName());
  // The first match in table order wins, wherever the word stands in the text.
  for (const auto& [word, color] : kMaterials) {
    if (words.contains(word, Qt::CaseInsensitive)) return color;
  }
  // A throwaway entry with nothing but a name makes the seed depend on the first word alone; text
  // without a space is used whole.
  Art firstWord;
  firstWord.name = words.section(' ', 0, 0);  // The levels of one gem share a colour.
  return Dice(firstWord.seed()).pick(kMaterials).second;
}

QColor metal(const Canvas& c) {
  return c.art.option("hint", c.art.baseName()).contains("silver", Qt::CaseInsensitive) ? QColor(0xc4ccd6)
                                                                                        : QColor(0xf0bc3c);
}

void gem(Canvas& c) {
  const QColor color = material(c);
  // Gives 5 to 8 sides: a seed ending in 57 gives 19, then 3, and so 8.
  const int sides = 5 + int(c.art.seed() % 100 / 3 % 4);
  QList<QPointF> rim;
  QList<QPointF> table;
  for (int i = 0; i < sides; ++i) {
    rim << polar(i * kTurn / sides - kPi / 2, 47);
    // The inner corners lie on the same spokes as the outer ones, at 0.52 of the distance.
    table << rim.last() * 0.52;
  }
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    // The two corners add up to twice the middle of the edge, and y grows downwards, so edges
    // towards the upper left come out positive and are lightened. The bottom edge of a five-sided
    // gem adds up to about (0, 76), which gives -0.51 and a shade of about 0.35.
    const double facing = -(rim[i] + rim[next]).x() / 190 - (rim[i] + rim[next]).y() / 150;
    c.shape(polygon({rim[i], rim[next], table[next], table[i]}),
            facing > 0 ? light(color, facing) : shade(color, -facing * 0.7), withAlpha(kCream, 0.5), 1);
  }
  c.fillPath(polygon(table), lit(color));
  c.outline(polygon(rim), kInk, kPen);
  c.fillPath(starShape({-17, -20}, 17, 3, 4), Qt::white);
}

void coin(Canvas& c) {
  const QColor color = metal(c);
  QPainterPath body = circle({}, 46);
  // Under the path's default odd-even rule a square inside the circle becomes a hole, and it is
  // outlined along with the rim.
  body.addRect(-12, -12, 24, 24);
  c.shape(body, lit(color), kInk, kPen * 1.4);
  c.outline(circle({}, 37), shade(color, 0.35), kPen);
  for (int i = 0; i < 4; ++i) c.fillPath(circle(polar(i * kPi / 2, 25), 4.5), shade(color, 0.35));
}

void ingot(Canvas& c) {
  const QColor color = metal(c);
  // Painted from back to front: the body comes last and covers the lower part of both ovals. Its
  // upper tips are given twice to make them sharp.
  c.shape(oval({0, -10}, 47, 15), shade(color, 0.25), kInk, kPen);
  c.shape(oval({0, -10}, 23, 23), lit(light(color, 0.3)), kInk, kPen);
  c.shape(blob({{-48, -14}, {-48, -14}, {0, 16}, {48, -14}, {48, -14}, {32, 34}, {-32, 34}}), lit(color), kInk, kPen);
  c.fillPath(brushStroke({-34, 2}, {-22, 14}, {-4, 13}, 5), withAlpha(Qt::white, 0.7));
}

void robe(Canvas& c) {
  const QColor color = mix(material(c), kPaper, 0.15);
  c.shape(polygon({{-13, -44},
                   {13, -44},
                   {30, -36},
                   {50, 4},
                   {32, 14},
                   {21, -10},
                   {31, 46},
                   {-31, 46},
                   {-21, -10},
                   {-32, 14},
                   {-50, 4},
                   {-30, -36}}),
          lit(color), kInk, kPen);
  c.shape(polygon({{-13, -44}, {-5, -44}, {5, -27}, {0, -19}}), kPaper, kInk, 1.6);
  c.shape(polygon({{6, -44}, {15, -43}, {-8, -2}, {-17, -2}}), kCream, kInk, 1.6);
  c.shape(rounded({-4, 4, 9, 34}, 1), kRed, kInk, 1.6);
  // Drawn last because it spans y from -3 to 7, hiding the end of the second lapel at -2 and the
  // top of the hanging strip at 4.
  c.shape(rounded({-23, -3, 46, 10}, 2), kRed, kInk, 2);
}

void yinYang(Canvas& c) {
  c.fillPath(circle({}, 45), kCream);
  c.fillPath(circle({}, 45).intersected(rounded({0, -50, 50, 100}, 0)), kInk);
  for (const double side : {-1.0, 1.0}) {
    // Discs of half the radius bend the straight divide into an S: a cream one above the centre
    // and an ink one below, each with a dot of the other colour.
    c.fillPath(circle({0, side * 22.5}, 22.5), side > 0 ? kInk : kCream);
    c.fillPath(circle({0, side * 22.5}, 7), side > 0 ? kCream : kInk);
  }
  c.outline(circle({}, 45), kGold, kPen * 1.3);
}

void chest(Canvas& c) {
  // Draws from the canvas's own dice, so the colour depends on the entry's seed and on how many
  // draws came before.
  const QColor color = c.dice.below(2) ? kRed : light(kWood, 0.1);
  c.shape(rounded({-45, -36, 90, 60}, 20), lit(color), kInk, kPen);
  c.shape(rounded({-45, -6, 90, 44}, 4), lit(shade(color, 0.15)), kInk, kPen);
  for (const double x : {-33.0, 23.0}) c.shape(rounded({x, -36, 10, 74}, 2), gilt(kSquare), kInk, 1.8);
  c.shape(circle({0, -4}, 12), gilt(kSquare), kInk, 2);
  c.line({0, -7}, {0, 1}, kInk, 4);
}

void gourd(Canvas& c) {
  c.rotate(14);
  c.shape(rounded({-6, -50, 12, 14}, 3), kWood, kInk, 2);
  // The circles overlap, and uniting them keeps the outline from crossing the waist.
  c.shape(circle({0, 18}, 30).united(circle({0, -21}, 19)), lit(mix(material(c), kGold, 0.35)), kInk, kPen);
  c.shape(brushStroke({12, -7}, {36, -8}, {38, 22}, 8), kRed, kInk, 1.5);
  c.shape(rounded({-15, -11, 30, 7}, 3), kRed, kInk, 1.5);
  c.fillPath(brushStroke({-14, 4}, {-26, 18}, {-16, 34}, 5), withAlpha(Qt::white, 0.6));
}

void tally(Canvas& c) {
  c.rotate(12);
  c.shape(polygon({{0, -49}, {29, -30}, {25, 46}, {-25, 46}, {-29, -30}}), gilt(kSquare), kInk, kPen);
  c.shape(rounded({-18, -24, 36, 62}, 4), shade(kRed, 0.2), kInk, 1.5);
  // A star, not a written word: the tally is read in every language area.
  c.fillPath(starShape({0, 7}, 14, 6, 5), kGold);
}

void pouch(Canvas& c) {
  // Points at 52 lie outside the square, but the curve only bends towards them and reaches about
  // 46.
  c.shape(blob({{-10, -22}, {-30, -46}, {0, -38}, {30, -46}, {10, -22}, {52, 14}, {36, 48}, {-36, 48}, {-52, 14}}),
          lit(QColor(0xc8503a)), kInk, kPen);
  c.shape(rounded({-22, -25, 44, 8}, 4), kGold, kInk, 2);
  c.outline(circle({0, 16}, 16), kGold, kPen);
  c.fillPath(starShape({0, 16}, 11, 5, 4), kGold);
}

void weapon(Canvas& c, Person::Weapon weapon, double degrees) {
  const bool isPole = weapon == Person::Weapon::Spear;
  c.save();
  c.rotate(degrees);
  // Painter transforms act on points in reverse order: the weapon is first shifted along its
  // length in its own units, then scaled, then turned. The shift of 42 thus amounts to 46.2 units
  // of the square, and the spear's 31 to about 22.
  c.scale(isPole ? 0.72 : 1.1, 1.45);
  c.translate(isPole ? -31 : -42, 0);
  paintWeapon(c, weapon, kRed);
  c.restore();
}

void crossedSwords(Canvas& c) {
  c.scale(0.92, 0.92);
  // `weapon` restores the canvas each time, so the angles do not add up; the second sword lies
  // over the first.
  for (const double degrees : {-135.0, -45.0}) weapon(c, Person::Weapon::Sword, degrees);
}

}  // namespace

bool paintEmblem(Canvas& c, const QString& symbol, const QRectF& box) {
  using Weapon = Person::Weapon;
  static const QMap<QString, void (*)(Canvas&)> kEmblems{
      {"💎", gem},
      {"🪙", coin},
      {"💰", ingot},
      {"👘", robe},
      {"☯", yinYang},
      {"🎁", chest},
      {"🏺", gourd},
      {"🎫", tally},
      {"🎒", pouch},
      {"⚔", crossedSwords},
      {"🗡", [](Canvas& c) { weapon(c, c.art.seed() % 3 == 1 ? Weapon::Sabre : Weapon::Sword, -45); }},
      {"🔱", [](Canvas& c) { weapon(c, Weapon::Spear, -45); }}};
  // The same symbol may come with or without this invisible mark, and the table lists it without.
  constexpr QChar kVariationSelector(0xfe0f);
  const auto paint = kEmblems.value(QString(symbol).remove(kVariationSelector));
  // A symbol that is not in the table gives a null pointer.
  if (!paint) return false;
  // The shorter side decides: a box of 60 by 40 gives 0.4, so the emblem fills 40 by 40 in its
  // middle.
  const double scale = std::min(box.width(), box.height()) / kSquare.width();
  c.save();
  c.translate(box.center());
  c.scale(scale, scale);
  paint(c);
  c.restore();
  return true;
}

}  // namespace content
