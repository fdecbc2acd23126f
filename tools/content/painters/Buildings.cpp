// Halls, pagodas, gates, towers and pavilions, each with a name board.
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// Paints one building from option values and dice. building() looks up a shape function by the
// `roof` option, paints a shadow and a tree, and lets the shape paint over them. The shape
// functions work in shares of the picture through band(), mostly from the ground upward, so that
// what is painted later covers the joins of what came before. Each returns the height at which
// building() hangs the name board unless `hang` says otherwise.
constexpr QColor kStone{0xb9, 0xb1, 0x9d};

// A band across the picture's middle; all three measures are shares of the picture.
QRectF band(const Canvas& c, double width, double top, double bottom) {
  // `top` and `bottom` are both measured from the picture's top, so the height is their
  // difference. On a 240 by 200 picture, band(c, 0.7, 0.58, 0.87) starts at (36, 116) and is 168
  // wide and 58 high.
  return {c.w * (1 - width) / 2, c.h * top, c.w * width, c.h * (bottom - top)};
}

void masonry(Canvas& c, const QRectF& box) {
  c.shape(rounded(box, 1), downward(box, light(kStone, 0.3), shade(kStone, 0.2)), shade(kStone, 0.7), 1.3);
  // At least one course, since a box less than 9 high would otherwise give zero and the next line
  // divides by it. A box 16 high gets one course of 16.
  const int courses = std::max(1, int(box.height() / 9));
  const double course = box.height() / courses;
  for (int row = 0; row < courses; ++row) {
    const double y = box.top() + row * course;
    c.line({box.left(), y}, {box.right(), y}, withAlpha(kInk, 0.2), 1);
    // Bricks are 18 wide; odd rows begin their joints at 9, so that joints in neighbouring rows
    // are staggered by half a brick.
    for (double x = box.left() + (row % 2 ? 9 : 18); x < box.right(); x += 18)
      c.line({x, y}, {x, y + course}, withAlpha(kInk, 0.2), 1);
  }
}

void terrace(Canvas& c, double width) {
  masonry(c, band(c, width, 0.87, 0.95));
  for (int step = 0; step < 3; ++step) {
    // Each step is 0.03 wider and 0.032 lower than the one before. The last ends at 0.966, just
    // past the masonry's foot at 0.95, so the stairs seem to come forward.
    c.shape(rounded(band(c, 0.2 + step * 0.03, 0.87 + step * 0.032, 0.902 + step * 0.032), 0), light(kStone, 0.5),
            shade(kStone, 0.55), 1);
  }
}

void lattice(Canvas& c, const QRectF& box) {
  c.shape(rounded(box, 0), downward(box, QColor(0xf7d98c), QColor(0xe5a654)), shade(kWood, 0.2), 1.6);
  for (int i = 1; i < 4; ++i) {
    const QPointF step(box.width() * i / 4, box.height() * i / 4);
    c.line({box.left() + step.x(), box.top()}, {box.left() + step.x(), box.bottom()}, kWood, 0.9);
    c.line({box.left(), box.top() + step.y()}, {box.right(), box.top() + step.y()}, kWood, 0.9);
  }
}

// The middle bay, bays / 2 rounded down, holds the door, or the way in when there are no walls.
// Only an odd count puts it in the centre: 5 bays give index 2, 3 give index 1.
void storey(Canvas& c, const QRectF& box, int bays, bool walled = true) {
  const double bay = box.width() / bays;
  if (walled) c.shape(rounded(box, 0), downward(box, shade(kPaper, 0.4), kPaper), kInk, 1.2);
  for (int i = 0; i < bays; ++i) {
    const QRectF cell(box.left() + i * bay, box.top(), bay, box.height());
    // The opening takes the middle 60% of the bay and reaches the floor, as a door must. Windows
    // use the same opening with a quarter of the storey's height cut off below.
    const QRectF opening = cell.adjusted(bay * 0.2, box.height() * 0.3, -bay * 0.2, 0);
    if (!walled) {
      if (i != bays / 2)
        c.shape(rounded(cell.adjusted(0, box.height() * 0.78, 0, -box.height() * 0.15), 0), kRed, kInk, 1);
    } else if (i == bays / 2) {
      c.shape(rounded(opening, 0), downward(opening, shade(kRed, 0.7), shade(kRed, 0.3)), kInk, 1.2);
      c.line({opening.center().x(), opening.top()}, {opening.center().x(), opening.bottom()}, withAlpha(kGold, 0.6), 1);
    } else {
      lattice(c, opening.adjusted(0, 0, 0, -box.height() * 0.25));
    }
  }
  const double column = std::max(3.0, c.w * 0.022);
  // One column more than there are bays. They come after the walls to cover the seams between
  // bays, and the outer two stand half outside the box; the beam below then covers their heads.
  for (int i = 0; i <= bays; ++i)
    c.shape(rounded({box.left() + i * bay - column / 2, box.top(), column, box.height()}, 0), kRed, shade(kRed, 0.7),
            1);
  c.shape(rounded({box.left() - 3, box.top(), box.width() + 6, box.height() * 0.18}, 0), shade(kJade, 0.45),
          shade(kGold, 0.3), 1);
}

// `width` is the distance between the two hooks: 0.8 puts them at 0.1 and 0.9 of the picture's
// width.
void lanterns(Canvas& c, double width, double top) {
  const double size = c.side() * 0.03;
  for (const double side : {-0.5, 0.5}) {
    const QPointF hook(c.w * (0.5 + side * width), c.h * top);
    c.line(hook, hook + QPointF(0, size * 3.6), shade(kGold, 0.3), 1.3);
    c.shape(oval(hook + QPointF(0, size * 1.7), size, size * 1.1), QColor(0xe8532f), shade(kRed, 0.5), 1);
    c.glow(hook + QPointF(0, size * 1.6), size * 0.8, size, withAlpha(QColor(0xffe08a), 0.9));
  }
}

void finial(Canvas& c, double y) {
  const QPointF foot(c.w / 2, c.h * y);
  // The tip stays at least 2 below the picture's top. For the pagoda at 200 high, the foot is at
  // 17 and the full rod would end at 1, so it stops at 2.
  c.line(foot, {foot.x(), std::max(2.0, foot.y() - c.h * 0.08)}, kInk, 2);
  c.shape(circle(foot - QPointF(0, c.h * 0.015), c.side() * 0.02), kGold, kInk, 1);
}

// Each shape returns the height of its name board's middle.
double hall(Canvas& c, const QColor& tiles) {
  // The order matters: each roof overlaps the top of the storey below it, and the upper storey,
  // whose foot is at 0.44, is painted over the lower roof, which starts at 0.41.
  terrace(c, 0.86);
  storey(c, band(c, 0.7, 0.58, 0.87), 5);
  lanterns(c, 0.8, 0.6);
  roof(c, band(c, 0.96, 0.41, 0.62), tiles, 0.6);
  storey(c, band(c, 0.5, 0.29, 0.44), 5);
  roof(c, band(c, 0.76, 0.06, 0.32), tiles);
  return 0.44;
}

double pagoda(Canvas& c, const QColor& tiles) {
  terrace(c, 0.72);
  constexpr int kFloors = 4;
  for (int i = 0; i < kFloors; ++i) {
    // The storeys' feet rise through 0.87, 0.68, 0.49 and 0.30 while the widths shrink from 0.5 to
    // 0.275. Each storey stands on the roof painted just before it.
    const double foot = 0.87 - i * 0.19;
    const double width = 0.5 - i * 0.075;
    const bool last = i == kFloors - 1;
    storey(c, band(c, width, foot - 0.13, foot), 3);
    roof(c, band(c, width + 0.28, foot - (last ? 0.23 : 0.2), foot - 0.11), tiles, last ? 0.06 : 0.55);
  }
  finial(c, 0.085);
  return 0.69;
}

double gate(Canvas& c, const QColor& tiles) {
  masonry(c, band(c, 0.9, 0.55, 0.95));
  for (int i = 0; i < 9; ++i) masonry(c, {c.w * (0.05 + i * 0.105), c.h * 0.51, c.w * 0.06, c.h * 0.04});
  // The arch runs to 1.2, below the picture, so that its rounded lower corners fall outside the
  // clip and the sides of the gateway meet the ground straight.
  const QRectF arch = band(c, 0.24, 0.67, 1.2);
  c.setClipRect(band(c, 1, 0, 0.95));
  c.shape(rounded(arch, c.w), downward(arch, shade(kRed, 0.75), kRed), shade(kStone, 0.5), 4);
  c.line({c.w / 2, arch.top()}, {c.w / 2, c.h}, kInk, 1.5);
  c.setClipping(false);
  storey(c, band(c, 0.56, 0.31, 0.55), 5);
  lanterns(c, 0.68, 0.33);
  roof(c, band(c, 0.84, 0.07, 0.35), tiles);
  return 0.57;
}

double tower(Canvas& c, const QColor& tiles) {
  terrace(c, 0.7);
  storey(c, band(c, 0.54, 0.63, 0.87), 3);
  roof(c, band(c, 0.82, 0.52, 0.66), tiles, 0.6);
  storey(c, band(c, 0.44, 0.27, 0.54), 3);
  lanterns(c, 0.6, 0.29);
  roof(c, band(c, 0.78, 0.06, 0.31), tiles, 0.35);
  return 0.55;
}

double pavilion(Canvas& c, const QColor& tiles) {
  terrace(c, 0.76);
  // Without walls nothing is filled behind the columns, so the tree painted earlier can show
  // through.
  storey(c, band(c, 0.58, 0.45, 0.87), 3, false);
  lanterns(c, 0.74, 0.47);
  roof(c, band(c, 0.94, 0.1, 0.49), tiles, 0.06);
  finial(c, 0.13);
  return 0.48;
}

double cottage(Canvas& c, const QColor& tiles) {
  masonry(c, band(c, 0.8, 0.87, 0.95));
  storey(c, band(c, 0.72, 0.48, 0.87), 3);
  roof(c, band(c, 0.96, 0.16, 0.55), tiles, 0.66);
  return 0.55;
}

void building(Canvas& c) {
  static const QMap<QString, double (*)(Canvas&, const QColor&)> kShapes{{"hall", hall},         {"pagoda", pagoda},
                                                                         {"gate", gate},         {"tower", tower},
                                                                         {"pavilion", pavilion}, {"cottage", cottage}};
  static const QColor kTiles[] = {0x46647a, 0x3c7a6a, 0x59606c, 0xc08a34, 0x9a4a36};
  // A name that is not in the map gives a null pointer, which the next line turns into an error
  // before anything is painted. A missing option means a hall.
  const auto paint = kShapes.value(c.art.option("roof", "hall"));
  if (!paint) throw ContentError(c.art.where, "unknown roof `" + c.art.option("roof") + "`");
  // The tiles are picked from the dice whether or not the picked colour ends up being used, so the
  // rolls for the tree below stay the same.
  const QColor tiles = c.color(c.dice.pick(kTiles));
  c.glow({c.w / 2, c.h * 0.94}, c.w * 0.5, c.h * 0.06, withAlpha(kInk, 0.5));
  leafyTree(c, {c.w * (c.dice.below(2) ? 0.17 : 0.83), c.h * 0.9}, c.side() * 0.36,
            c.dice.below(2) ? QColor(0xeb9fae) : QColor(0x5c9455));
  const double eaves = paint(c, tiles);
  c.grain();
  if (c.art.caption.isEmpty()) return;
  // `hang=` moves the name board up or down the building (its middle, as a share of the height), off the place where
  // a screen sets something of its own over the building; it hangs under the eaves otherwise.
  const double boardAt = c.art.number("hang", eaves);
  // `board=` sets the name board's height, for a low building whose name would be small on its own scale.
  const double height = c.art.number("board", std::clamp(c.h * 0.14, 18.0, 34.0));
  // The board widens with the caption: at a height of 28, four characters give 28 * 2.6 = 72.8. It
  // stops at 80% of the picture's width.
  const double width = std::min(c.w * 0.8, height * (1 + c.art.caption.size() * 0.4));
  const QRectF board((c.w - width) / 2, c.h * boardAt - height / 2, width, height);
  lacquer(c, rounded(board, 3), QColor(0x2a2a38), 1.5);
  c.letter(c.art.caption, board.adjusted(5, 2, -5, -2), {.color = light(kGold, 0.5)});
}

const Family kFamily(1, {{"building", {240, 200}, building}});

}  // namespace
}  // namespace content
