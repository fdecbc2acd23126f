// The home city: its ground picture, and the file of hit polygons that goes with it. Both come from one plan.
#include <algorithm>

#include "paint/Kinds.h"
#include "paint/Motifs.h"
#include "platform/data/Amf3.h"

namespace content {
namespace {

// Paints the whole city into one image, from which city() cuts a slice, and encodes the hit
// polygons for the same buildings. Both read kSites, so moving a site's box moves its picture and
// its polygon together. Painting goes from the ground up: peaks, meadow, paving, water, then
// everything that stands, sorted by depth. The paths of the paving and the lake are handed on to
// settle(), which keeps plants off them. Random choices come from one run of dice, so an added or
// removed roll changes what is painted after it.
constexpr QSize kCitySize{3080, 1018};
// Only cityPlan() uses this, to place the label and to stretch the polygon over it; no label is
// painted into the picture.
constexpr QSize kLabelSize{156, 38};
// The ground's far edge. Depth runs from 0 here to 1 at the picture's bottom, and the sizes of
// tufts and trees follow it.
constexpr double kHorizon = 335;
constexpr QColor kGrass{0x93, 0xb8, 0x78};
constexpr QColor kMist{0xf7, 0xf0, 0xdc};
constexpr QColor kRock{0x5d, 0x85, 0x7a};
constexpr QColor kPaving{0xe4, 0xd4, 0xae};
constexpr QColor kWater{0x6f, 0xae, 0xb4};

// Boxes are in units of the whole city picture, not of a slice. The id goes into the plan as the
// record's label and also seeds the building's picture, so changing it may change how the building
// looks.
struct Site {
  int id;
  QRectF box;
  const char* roof;
  const char* tiles;
  const char* sign;  // The emblem on its flag: a picture, which a reader of any language takes in.
  // Such a site gets a rock pillar painted under it and no paved court, and settle() keeps a
  // taller space clear below it.
  bool onCrag = false;

  // Slightly above the box's bottom, where the building meets the ground inside its own picture. A
  // box 205 high ending at 895 has its foot at 886.8.
  QPointF foot() const { return {box.center().x(), box.bottom() - box.height() * 0.04}; }
};

// The nearest first, since the first polygon that holds a press takes it.
const Site kSites[] = {
    {1401, {895, 690, 270, 205}, "hall", "#9a4a36", "🥋"},
    {5010, {1785, 705, 225, 170}, "gate", "#5f8a4a", "🐾"},
    {5040, {235, 700, 195, 150}, "pavilion", "#3a72b0", "⛵"},
    {7040, {2410, 655, 230, 185}, "hall", "#7a5a8c", "🔄"},
    {1002, {1430, 595, 265, 210}, "hall", "#3c7a6a", "🌟"},
    {7020, {452, 605, 128, 112}, "pavilion", "#9a4a36", "📋"},
    {5080, {2670, 310, 220, 360}, "pagoda", "#c08a34", "🏯"},
    {1014, {615, 510, 205, 155}, "hall", "#4a4a52", "🔨"},
    {6050, {1840, 470, 255, 185}, "hall", "#c08a34", "🏆"},
    {6000, {2160, 475, 230, 180}, "hall", "#5f8a4a", "🌿"},
    {1018, {215, 395, 215, 200}, "tower", "#a8643a", "🍶"},
    {1016, {780, 315, 175, 225}, "pagoda", "#46647a", "📖"},
    {1006, {1000, 275, 230, 190}, "gate", "#9a4a36", "🤝"},
    {1012, {1275, 225, 330, 250}, "hall", "#d29a2e", "🏛"},
    {6020, {1815, 265, 205, 165}, "gate", "#59606c", "⛰"},
    {5050, {530, 265, 185, 150}, "pavilion", "#3c7a6a", "🎓"},
    {7000, {2460, 135, 220, 170}, "tower", "#c4607c", "🌸", true},
    {5030, {1595, 115, 140, 135}, "pavilion", "#b03227", "⚔", true},
};

// Each road is a smooth curve along its points.
const QList<QPointF> kRoads[] = {
    {{-40, 790},
     {130, 760},
     {230, 655},
     {440, 740},
     {640, 745},
     {850, 670},
     {1060, 590},
     {1300, 560},
     {1560, 545},
     {1760, 600},
     {1830, 700},
     {2100, 690},
     {2260, 740},
     {2440, 640},
     {2700, 730},
     {2900, 720},
     {3120, 640}},
    {{230, 670}, {330, 610}, {520, 600}, {560, 480}, {630, 420}},
    {{630, 420}, {730, 470}, {850, 570}, {1000, 610}},
    {{1115, 450}, {1120, 520}, {1170, 575}},
    {{1270, 565}, {1310, 720}, {1270, 850}, {1300, 1040}},
    {{720, 725}, {790, 880}, {1030, 920}, {1280, 850}, {1560, 830}, {1760, 900}, {1900, 880}},
    {{1720, 580}, {1760, 470}, {1915, 435}, {2200, 420}, {2440, 450}, {2570, 400}},
    {{2260, 735}, {2330, 860}, {2525, 850}},
    {{2275, 640}, {2270, 730}},
    {{2780, 650}, {2780, 725}},
};

// Houses that open nothing.
const QRectF kHouses[] = {{30, 470, 130, 95},    {60, 345, 105, 78},   {345, 300, 100, 74},  {1600, 415, 105, 80},
                          {2080, 320, 105, 78},  {2215, 305, 115, 84}, {2470, 500, 125, 92}, {2925, 545, 125, 92},
                          {2745, 775, 140, 102}, {2905, 800, 120, 90}, {2100, 770, 125, 92}, {1135, 610, 112, 84}};

// Where townsfolk stand, and no tree may.
const QRectF kClearings[] = {
    {490, 495, 84, 115}, {88, 687, 84, 115}, {2107, 671, 84, 115}, {622, 360, 104, 125}, {776, 600, 104, 125}};

// The path touches only the first and last points. The inner ones are control points, and the
// pieces join halfway between them, which keeps the joins smooth: the first road bends towards
// (130, 760) and reaches (180, 707.5). Two points give a straight line; an empty list is not
// allowed.
QPainterPath curve(const QList<QPointF>& points) {
  QPainterPath path(points.first());
  for (int i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
  path.lineTo(points.last());
  return path;
}

// The sides and the bottom lie well outside the picture, so that only the upper shore shows.
// water() and settle() must be given the same shape, or trees could stand in the lake.
QPainterPath waterShape() {
  return blob({{-200, 800},
               {60, 840},
               {200, 800},
               {420, 815},
               {600, 800},
               {720, 900},
               {900, 975},
               {1300, 945},
               {1650, 935},
               {1900, 975},
               {2300, 925},
               {2700, 960},
               {3300, 920},
               {3300, 1200},
               {-200, 1200}});
}

// Paints another kind of picture at the box's size, rounded to whole pixels, and lays it at the
// box's corner. No caption is set, so buildings stamped this way have no name board.
void stamp(Canvas& c, const QRectF& box, const QString& kind, const QMap<QString, QString>& options) {
  const Art art{.where = c.art.where, .size = box.size().toSize(), .kind = kind, .options = options};
  c.drawImage(box.topLeft(), paintPicture(art));
}

void meadow(Canvas& c) {
  QPainterPath land(QPointF(-5, c.h));
  // The ridge starts left of the picture and runs past its right edge, so that no gap opens at the
  // sides.
  for (double x = -5; x < c.w + 10; x += 6) land.lineTo(x, kHorizon + 60 * (noise(x / 260, 7) - 0.6));
  land.lineTo(c.w + 5, c.h);
  c.fillPath(land, gradient({0, kHorizon - 40}, {0, c.h},
                            {{0, mix(kGrass, kMist, 0.7)}, {0.2, mix(kGrass, kMist, 0.2)}, {1, shade(kGrass, 0.1)}}));
  for (int i = 0; i < 260; ++i) {
    c.glow({c.dice.between(0, c.w), c.dice.between(kHorizon + 50, c.h)}, c.dice.between(60, 190),
           c.dice.between(16, 40), withAlpha(i % 2 ? shade(kGrass, 0.3) : QColor(0xdfe29a), 0.32));
  }
  for (int i = 0; i < 700; ++i) {
    // Depth sets both place and size: at 0.5 a tuft stands at y 676.5 and has size 8. Every fourth
    // item is a patch of eight flowers instead.
    const double near = c.dice.between(0.08, 1);
    const QPointF at(c.dice.between(0, c.w), std::lerp(kHorizon, c.h, near));
    if (i % 4) {
      tuft(c, at, 4 + 8 * near, withAlpha(shade(kGrass, 0.45), 0.5));
      continue;
    }
    for (int flower = 0; flower < 8; ++flower) {
      c.fillPath(circle(at + QPointF(c.dice.between(-22, 22), c.dice.between(-7, 7)), c.dice.between(1.2, 2.5)),
                 flower % 2 ? kCream : QColor(0xf0a3b5));
    }
  }
}

// Paves the roads and a court before each building, and returns what it covered.
QPainterPath pave(Canvas& c) {
  QPainterPath paved = oval({1440, 520}, 230, 62);
  for (const auto& road : kRoads) {
    // The first road is the main one and is drawn wider. It is known by its address in the array,
    // so the loop must take `road` by reference; a copy would never match.
    QPainterPathStroker stroker(QPen(kInk, &road == kRoads ? 58 : 36, Qt::SolidLine, Qt::RoundCap));
    paved = paved.united(stroker.createStroke(curve(road)));
  }
  for (const Site& site : kSites) {
    // A site on a crag has its foot up on the rock, where a court would float above the ground.
    if (!site.onCrag) paved = paved.united(oval(site.foot(), site.box.width() * 0.58, site.box.width() * 0.15));
  }
  c.outline(paved, withAlpha(kPaving, 0.4), 16);
  c.shape(paved, downward(c.box(), light(kPaving, 0.5), shade(kPaving, 0.05)), withAlpha(shade(kPaving, 0.5), 0.55), 2);
  c.save();
  // The slabs below are laid over the full width of the ground, and this clip cuts them to the
  // paving. The restore() after the loop lifts it again, or the rings and all later painting would
  // be cut too.
  c.setClipPath(paved);
  for (int row = 0; row * 13 + kHorizon < c.h; ++row) {
    // Odd rows are shifted by 15, about half of the 31 between slabs. Slabs outside the paving
    // roll the dice as well, so the number of rolls here does not depend on the roads.
    for (double x = row % 2 * 15; x < c.w; x += 31) {
      const QRectF slab(x + c.dice.between(-2, 2), kHorizon + row * 13, c.dice.between(22, 29), 11);
      c.shape(rounded(slab, 4), withAlpha(c.dice.below(3) ? kCream : kWood, c.dice.between(0.03, 0.16)),
              withAlpha(kWood, 0.13), 1);
    }
  }
  c.restore();
  for (const double radius : {120, 104, 40})
    c.outline(oval({1440, 530}, radius, radius * 0.27), withAlpha(kRed, 0.3), 3);
  return paved;
}

void boat(Canvas& c, QPointF at, double size) {
  // Boat coordinates are in units of `size` from the foot of the mast, with negative y upward. At
  // size 56 the mast's top, at -1.65, is 92.4 above the foot.
  const auto near = [&](double x, double y) { return at + QPointF(x, y) * size; };
  c.glow(near(0, 0.2), size * 1.2, size * 0.2, withAlpha(kInk, 0.3));
  c.line(at, near(0, -1.65), shade(kWood, 0.3), 3);
  c.shape(blob({near(-0.25, -0.35), near(-0.25, -0.35), near(-0.15, -1.55), near(-0.15, -1.55), near(0.55, -1.45),
                near(0.75, -0.35), near(0.75, -0.35)}),
          QColor(0xf0d9a8), kWood, 1.5);
  for (const double y : {-0.6, -0.85, -1.1, -1.32}) c.line(near(-0.2, y), near(0.7 + y * 0.17, y), kWood, 1);
  c.shape(blob({near(-1.05, -0.35), near(-1.05, -0.35), near(0, -0.1), near(1.1, -0.45), near(1.1, -0.45),
                near(0.75, 0.22), near(-0.75, 0.22)}),
          downward({near(0, -0.4), near(1, 0.2)}, light(kWood, 0.3), shade(kWood, 0.3)));
}

void planks(Canvas& c, const QRectF& deck) {
  c.glow(deck.center() + QPointF(8, 8), deck.width() * 0.8, deck.height() * 0.6, withAlpha(kInk, 0.35));
  for (double y = deck.top(); y < deck.bottom(); y += 8)
    c.shape(rounded({deck.left(), y, deck.width(), 8}, 1), light(kWood, c.dice.between(0.3, 0.45)), kWood, 1);
  for (const double x : {deck.left(), deck.right()}) {
    c.line({x, deck.top() - 12}, {x, deck.bottom() - 12}, kRed, 3);
    // Posts stand every 24, and `<=` adds one at the near end when the deck's length is a multiple
    // of 24, as both decks are: 72 gives four posts a side and 96 gives five.
    for (double y = deck.top(); y <= deck.bottom(); y += 24) c.shape(rounded({x - 3, y - 18, 6, 20}, 2), kRed, kInk, 1);
  }
}

void water(Canvas& c, const QPainterPath& shape) {
  // Painted before the water, which then covers the inner half of the line and leaves the outer
  // half as a strip of bank.
  c.outline(shape, withAlpha(kPaving, 0.8), 20);
  c.shape(shape, downward({0, 800, c.w, 220}, light(kWater, 0.45), shade(kWater, 0.12)), shade(kRock, 0.2), 2.5);
  for (int i = 0; i < 520; ++i) {
    const QPointF at(c.dice.between(0, c.w), c.dice.between(820, c.h));
    const QPointF half(c.dice.between(10, 40), 0);
    // A ripple is kept only if it lies wholly in the water with 14 to spare above it, so none
    // crosses the shore. All its rolls are made before this test, so skipped ripples do not shift
    // the later ones.
    if (!shape.contains(QRectF(at - half - QPointF(0, 14), at + half))) continue;
    c.fillPath(brushStroke(at - half, at, at + half, 2), withAlpha(i % 2 ? kCream : kRock, 0.5));
    if (i % 9) continue;
    for (const QPointF leaf : {QPointF(0, 0), {19, 5}, {-12, 8}})
      c.shape(oval(at + leaf, 12, 4.5), kJade, shade(kJade, 0.4), 1);
    c.shape(starShape(at + QPointF(3, -3), 7, 4, 7), QColor(0xf6b3c4), QColor(0xc4607c), 1);
  }
  // Walks round the outline in uneven steps of 0.2 to 1.2 percent of its length and sets a stone
  // at each. The jetties and boats come after, so that they cover the stones.
  for (double part = 0; part < 1; part += c.dice.between(0.002, 0.012))
    boulder(c, shape.pointAtPercent(part) + QPointF(0, 4), c.dice.between(8, 19), mix(kRock, kPaving, 0.5));
  planks(c, {420, 812, 44, 72});
  planks(c, {1258, 922, 62, 96});
  boat(c, {545, 895}, 56);
  boat(c, {110, 925}, 46);
  boat(c, {2400, 992}, 44);
}

// A pillar of rock with stairs, whose top carries the site.
void crag(Canvas& c, const Site& site) {
  // The rock is measured from the site's foot: x in units of `half`, y in units of `tall`. For a
  // box 140 wide, `half` is 95, and the rock ends 1.05 * 135 = 141.75 below the foot.
  const double half = site.box.width() * 0.5 + 25;
  const double tall = 135;
  const auto at = [&](double x, double y) { return site.foot() + QPointF(x * half, y * tall); };
  const QPainterPath rock = blob({at(-1.15, -0.12), at(1.1, -0.12), at(1.02, 0.35), at(1.3, 0.55), at(1.45, 1.05),
                                  at(1.45, 1.05), at(-1.5, 1.05), at(-1.5, 1.05), at(-1.3, 0.5), at(-1.05, 0.4)});
  // Used for both the rock and its outline, so that the two fade out together at the base and
  // leave no hard edge over the meadow.
  const auto fading = [&](const QColor& color) {
    return gradient(at(0, 0), at(0, 1.05), {{0, color}, {0.7, mix(color, kMist, 0.25)}, {1, withAlpha(kMist, 0)}});
  };
  c.fillPath(rock, fading(kRock));
  c.outline(rock, fading(shade(kRock, 0.5)), 2);
  for (int i = 0; i < 34; ++i) {
    const double x = c.dice.between(-0.95, 0.95);
    const double y = c.dice.between(0.05, 0.5);
    c.fillPath(brushStroke(at(x, y), at(x * 1.03, y + 0.2), at(x * 1.2, y + 0.4), 5),
               withAlpha(i % 3 ? shade(kRock, 0.5) : kMist, 0.25));
  }
  c.shape(oval(at(0, -0.03), half, 17), light(kGrass, 0.15), shade(kRock, 0.4), 1.5);
  for (int step = 0; step < 17; ++step) {
    // Seventeen steps go down from 0.08 to 0.8 of the rock's height, and the sine sways them from
    // side to side into a winding stair.
    const QPointF middle = at(std::sin(step * 0.35) * 0.22, 0.08 + step * 0.045);
    c.shape(rounded({middle - QPointF(15, 0), QSizeF(30, 6)}, 1), light(kPaving, 0.4), withAlpha(kWood, 0.6), 1);
  }
  pine(c, at(-0.92, -0.02), 78, shade(kJade, 0.3), shade(kWood, 0.3));
}

void flag(Canvas& c, const Site& site) {
  // The pole stands just inside the box's right side and the cloth reaches 27 beyond it; settle()
  // widens the space it keeps clear on that side for this reason.
  const QPointF foot(site.box.right() - 4, site.foot().y());
  const QRectF cloth(foot + QPointF(3, -98), QSizeF(28, 50));
  c.line(foot, foot - QPointF(0, 106), shade(kWood, 0.2), 3);
  c.line(cloth.topLeft() - QPointF(6, 0), cloth.topRight(), shade(kWood, 0.2), 2.5);
  c.shape(polygon({cloth.topLeft(),
                   cloth.topRight(),
                   cloth.bottomRight(),
                   {cloth.center().x(), cloth.bottom() - 9},
                   cloth.bottomLeft()}),
          kCream, kRed, 2.2);
  // The lower margin of 12 keeps the emblem above the notch, which cuts 9 into the cloth.
  c.symbol(site.sign, cloth.adjusted(2, 3, -2, -12));
}

void tree(Canvas& c, QPointF foot, double height) {
  static const QColor kLeaves[] = {0x5c9455, 0x4c8a5c, 0x7fa84e, 0xf0a3b5, 0xf0a3b5, 0xd98a3e};
  // Two trees in three are leafy, since below(3) is zero for one value out of three.
  if (c.dice.below(3))
    leafyTree(c, foot, height, c.dice.pick(kLeaves));
  else
    pine(c, foot, height * 1.2, shade(kJade, 0.25), shade(kWood, 0.3));
}

// All that stands on the ground, from the back to the front.
void settle(Canvas& c, const QPainterPath& paved, const QPainterPath& lake) {
  // Each thing is stored with the y of its foot or its box's bottom and a function that paints it.
  // Nothing is painted until all are placed and sorted, so rolls made inside those functions
  // follow all the placing rolls and come in order of depth.
  std::vector<std::pair<double, std::function<void()>>> standing;
  // Space that plants must leave free. The clearings go in first and have nothing painted for
  // them; sites and houses are added below, and must be before the loop that places plants.
  std::vector<QRectF> built(std::begin(kClearings), std::end(kClearings));
  for (const Site& site : kSites) {
    // Room on the right for the flag, and below for the court, or for the face of the rock when
    // the site is on a crag.
    built.push_back(site.box.adjusted(0, 0, 25, site.onCrag ? 110 : 30));
    standing.emplace_back(site.box.bottom(), [&] {
      if (site.onCrag) crag(c, site);
      stamp(c, site.box, "building", {{"roof", site.roof}, {"color", site.tiles}, {"seed", QString::number(site.id)}});
      flag(c, site);
    });
  }
  for (const QRectF& house : kHouses) {
    built.push_back(house);
    standing.emplace_back(house.bottom(),
                          [&] { stamp(c, house, "building", {{"roof", "cottage"}, {"color", "#6b7480"}}); });
  }
  for (int i = 0; i < 1000; ++i) {
    // Every third try lands in a narrow belt at the horizon, between y 335 and about 376, which
    // makes a distant line of trees; the others spread over the ground.
    const double near = i % 3 ? c.dice.between(0.03, 0.95) : c.dice.between(0, 0.06);
    const QPointF foot(c.dice.between(0, c.w), std::lerp(kHorizon, c.h, near));
    const double height = (55 + 55 * near) * c.dice.between(0.75, 1.15);
    const QRectF crown(foot - QPointF(height * 0.3, height * 0.9), QSizeF(height * 0.6, height * 0.9));
    // A plant is refused only where it would stand before the box. One whose foot is at most 45
    // below the box's top may overlap it, as the building is painted over it later: for a box from
    // 690, a foot at 720 passes and one at 800 does not, if the crown touches the box.
    const auto hides = [&](const QRectF& box) { return box.intersects(crown) && foot.y() > box.top() + 45; };
    // Only the lower part of the plant is tested against roads and water, so a crown may hang over
    // a road while the trunk may not stand on it.
    const QRectF roots(foot - QPointF(14, height * 0.45), QSizeF(28, height * 0.45 + 8));
    if (paved.intersects(roots) || lake.intersects(roots) || std::ranges::any_of(built, hides)) continue;
    // The foot, height and kind are captured by value because they end with each turn of the loop,
    // long before the function runs. The functions for sites and houses may hold references, since
    // those tables outlive them.
    standing.emplace_back(foot.y(), [&c, foot, height, isRock = i % 7 == 0] {
      isRock ? boulder(c, foot, height * 0.24, mix(kRock, kPaving, 0.45)) : tree(c, foot, height);
    });
  }
  // Smaller y is farther away and is painted first. The sort is stable, so things at the same y
  // keep the order in which they were added: sites, houses, plants.
  std::ranges::stable_sort(standing, {}, [](const auto& thing) { return thing.first; });
  for (const auto& thing : standing) thing.second();
}

// The slice of the whole picture that begins at the option `from`.
void city(Canvas& slice) {
  // The seed and options are fixed here rather than taken from the slice, so that every slice is
  // cut from the same picture and neighbours meet without a seam.
  const Art art{.where = slice.art.where, .size = kCitySize, .kind = "city", .options = {{"seed", "1"}}};
  QImage whole(kCitySize, QImage::Format_ARGB32_Premultiplied);
  whole.fill(kMist);
  {
    // The inner block ends this canvas, and with it the painting on `whole`, before the image is
    // drawn into the slice.
    Canvas c(whole, art, 0);
    // The peaks reach 50 below the horizon, so that the meadow painted next overlaps their lower
    // edge.
    stamp(c, {0, 0, c.w, kHorizon + 50}, "peaks", {{"mood", "spring"}, {"horizon", "0.95"}, {"seed", "5"}});
    meadow(c);
    const QPainterPath paved = pave(c);
    const QPainterPath lake = waterShape();
    water(c, lake);
    settle(c, paved, lake);
    c.grain(0.7);
  }
  // Shifting the whole picture left by `from` brings the wanted part into view. A slice is 1540
  // wide by default, half of the city, so 0 and 1540 cover it all.
  slice.drawImage(QPointF(-slice.art.number("from", 0), 0), whole);
}

Value pair(double x, double y) { return Value::list({std::round(x), std::round(y)}); }

Files cityPlan(const Art& art) {
  Value records = Value::list();
  for (const Site& site : kSites) {
    const QRectF& box = site.box;
    const double middle = box.center().x();
    const double eaves = box.top() + box.height() * 0.3;
    const double ridge = box.width() * 0.25;
    // The polygon reaches down by half a label, so that a press on the label counts as well. The
    // label is centred on the box's bottom edge: for a box ending at 895 it runs from 876 to 914.
    const double bottom = box.bottom() + kLabelSize.height() / 2;
    // Six corners follow a building's outline: half the box's width at the top, then full width
    // from 30% down. The first site gives (963, 690), (1098, 690), (1165, 752), (1165, 914), (895,
    // 914) and (895, 752).
    const Value outline =
        Value::list({pair(middle - ridge, box.top()), pair(middle + ridge, box.top()), pair(box.right(), eaves),
                     pair(box.right(), bottom), pair(box.left(), bottom), pair(box.left(), eaves)});
    // `p` is the label's top left corner, `t` a point 28 below the box's top and `z` the box's
    // middle. Records keep the order of kSites, on which overlapping polygons depend.
    records.push(Value::object({{"label", site.id},
                                {"data", outline},
                                {"p", pair(middle - kLabelSize.width() / 2, bottom - kLabelSize.height())},
                                {"t", pair(middle, box.top() + 28)},
                                {"z", pair(middle, box.center().y())}}));
  }
  const Bytes bytes = Amf3::encode(records);
  // This QByteArray constructor copies the data, which it must, since `bytes` ends with the
  // function.
  return {{art.name, QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size())}};
}

const Family kFamily(4, {{"city", {1540, 1018}, city}, {"cityplan", {}, {}, cityPlan}});

}  // namespace
}  // namespace content
