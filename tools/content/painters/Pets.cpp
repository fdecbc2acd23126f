// Animal companions, and their sheets.
#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "paint/Canvas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

// One row describes an animal for both the whole figure and the head alone. The lengths are in the
// drawing units of `pet`, not pixels.
struct Breed {
  const char* name;
  QColor fur;
  // Also the colour of stripes, the crane's crown, the serpent's markings and the tortoise's
  // shell, so it matters even where `earLength` is 0.
  QColor ears;
  double earLength;
  // The width of the tail's brush stroke. At 0 a furry or shelled animal gets a round stub
  // instead; winged and coiled ones are drawn without reading it.
  double tail;
  bool striped = false;
  enum class Body { Furry, Shelled, Winged, Coiled } body = Body::Furry;
};
using Body = Breed::Body;
// The order counts twice: the first name found in the hint wins, and a seed picks by position.
// Adding or moving a row therefore changes which animal an art without a matching hint gets.
const Breed kBreeds[] = {{"fox", 0xe0803a, 0x5a3424, 26, 30},
                         {"tiger", 0xeaa83c, 0x4a3020, 13, 11, true},
                         {"hare", 0xf1ebe0, 0xe8a8a8, 42, 0},
                         {"wolf", 0x8792a3, 0x4a5262, 22, 22},
                         {"lion", 0x62b09a, 0xe3b655, 15, 26, true},
                         {"bear", 0x8a5c3c, 0x4a3020, 11, 0},
                         {"tortoise", 0x9ab56a, 0x55704a, 0, 0, false, Body::Shelled},
                         {"crane", 0xf6f2ea, 0xd43a2a, 0, 0, false, Body::Winged},
                         {"serpent", 0x4fb08a, 0xe8dc9a, 0, 0, false, Body::Coiled}};

// The name may stand anywhere in the hint, in upper or lower case. Without a match the seed
// decides, so the same art keeps its breed: a seed of 20 gives 20 % 9 = 2, the hare.
const Breed& breedOf(const Art& art) {
  for (const Breed& breed : kBreeds) {
    if (art.option("hint").contains(breed.name, Qt::CaseInsensitive)) return breed;
  }
  return kBreeds[art.seed() % std::size(kBreeds)];
}

// Draws a head looking right, centred on the origin, so the caller must first move and scale the
// canvas. The ears go first because the skull has to cover their roots.
void petHead(Canvas& c, const Breed& breed, const QColor& fur) {
  for (const double x : {-15.0, 13.0}) {
    if (breed.earLength == 0) break;
    c.shape(
        blob({{x - 13, -8}, {x * 1.4 - 6, -24 - breed.earLength}, {x * 1.4 + 4, -24 - breed.earLength}, {x + 13, -8}}),
        breed.ears, kInk, 1.8);
  }
  c.shape(oval({}, 30, 25), downward({0, -25, 1, 50}, light(fur, 0.15), fur), kInk, 1.8);
  c.fillPath(oval({9, 11}, 17, 11), light(fur, 0.8));
  for (const double x : {-5.0, 18.0}) {
    c.fillPath(oval({x, -2}, 3.8, 5), kInk);
    c.fillPath(circle({x - 1, -4}, 1.4), Qt::white);
  }
  if (breed.striped) {
    for (const double x : {-2.0, 6.0, 14.0}) c.fillPath(brushStroke({x, -24}, {x, -18}, {x, -11}, 3), breed.ears);
  }
  if (breed.body == Body::Winged) {
    c.fillPath(oval({3, -18}, 13, 6), breed.ears);
    // The beak takes the place of nose and mouth, so the crane leaves here. Further down, the nose
    // is for furry breeds alone, while tortoise and serpent still get the mouth.
    return c.shape(polygon({{6, 4}, {50, 13}, {6, 16}}), kGold, kInk, 1.6);
  }
  if (breed.body == Body::Furry) c.fillPath(oval({10, 7}, 4, 2.8), kInk);
  for (const double x : {2.0, 18.0}) c.fillPath(brushStroke({10, 10}, {(x + 10) / 2, 18}, {x, 13}, 1.6), kInk);
}

// Painted from back to front: legs, dark tail, neck, body, wing. On the run the feet swing 16
// units to opposite sides and the wing tip travels between -56 and -12; at rest the tip moves by 2
// units. The neck ends at (26, -50), near where `pet` then sets the head.
void crane(Canvas& c, const QColor& feathers, double beat, bool running) {
  for (const double side : {-1.0, 1.0})
    c.line({side * 7 - 6, 0}, {side * (7 + (running ? beat * 16 : 0)) - 6, 38}, kInk, 3);
  c.shape(brushStroke({-10, -12}, {-44, -16}, {-62, 10}, 22), kInk);
  c.line({14, -14}, {26, -50}, kInk, 11);
  c.shape(oval({-8, -10}, 32, 18), feathers, kInk, 1.8);
  c.shape(brushStroke({12, -14}, {-14, -14}, {-44, running ? -34 + beat * 22 : -6 + beat * 2}, 24),
          shade(feathers, 0.1), kInk, 1.6);
}

void serpent(Canvas& c, const Breed& breed, const QColor& scales, double beat) {
  QPainterPath body(QPointF(-66, 20));
  // The beat moves the inner control points alone. The end at (26, -22) stays still, so the body
  // does not part from the head that `pet` puts over it.
  body.cubicTo(-46, 40 + beat * 8, -36, -4 - beat * 8, -14, 18);
  body.cubicTo(10, 42, 50, 34, 26, -22);
  c.outline(body, kInk, 21);
  // The same path in a narrower stroke leaves 1.75 units of ink showing on either side as the
  // outline.
  c.outline(body, scales, 17.5);
  for (int i = 1; i < 10; ++i) c.fillPath(starShape(body.pointAtPercent(i / 11.0), 5, 3, 4), breed.ears);
}

void shell(Canvas& c, const QColor& color) {
  c.shape(blob({{-48, 12}, {-48, 12}, {-42, -42}, {28, -42}, {34, 12}, {34, 12}}),
          downward({0, -40, 1, 50}, light(color, 0.25), color), kInk, 1.8);
  for (const QPointF plate : {QPointF(-26, -4), {-7, -22}, {10, -4}})
    c.outline(starShape(plate, 11, 11, 3), withAlpha(kInk, 0.5), 1.5);
}

void pet(Canvas& c) {
  const Breed& breed = breedOf(c.art);
  const QColor fur = c.color(breed.fur);
  const bool running = c.art.option("pose") == "run";
  // Swings between -1 and 1 and repeats whenever the time grows by one, so frames spread evenly
  // over that span loop without a jump.
  const double beat = std::sin(c.time * kTurn);
  const double scale = std::min(c.w / 170, c.h / 140);
  // The origin lies 26 units below the middle to leave room for the head. The absolute value makes
  // a running animal rise twice in a cycle, by up to 6 units.
  c.translate(c.w / 2, c.h / 2 + (26 - (running ? std::abs(beat) * 6 : 0)) * scale);
  c.scale(scale, scale);
  // Crane and serpent bring their own bodies and leave before the paws, tail and collar of the
  // four-legged animals. They share the head, at 0.72 of its size.
  if (breed.body == Body::Winged || breed.body == Body::Coiled) {
    const bool winged = breed.body == Body::Winged;
    if (winged)
      crane(c, fur, beat, running);
    else
      serpent(c, breed, fur, beat);
    c.translate(28, (winged ? -60 : -32) + beat * 1.5);
    c.scale(0.72, 0.72);
    return petHead(c, breed, fur);
  }
  // A leg turns about its hip at (x, 8). At rest it points straight down to (x, 32); a swing of 1
  // on the run tilts it by 0.8 radians, about 46 degrees.
  const auto paw = [&](double x, double swing, const QColor& color) {
    const QPointF foot = QPointF(x, 8) + polar(kPi / 2 + (running ? swing * 0.8 : 0), 24);
    c.line({x, 8}, foot, kInk, 16);
    c.line({x, 8}, foot, color, 12.5);
  };
  if (breed.tail > 0)
    c.shape(brushStroke({-28, 2}, {-68, 0}, {-66 + beat * 6, -50}, breed.tail), downward({0, -50, 1, 30}, kCream, fur),
            kInk, 1.8);
  else
    c.shape(circle({-42, -8 + beat}, 9), light(fur, 0.4), kInk, 1.8);
  // The far pair comes first and darker, so that the near pair overlaps it. Opposite signs keep
  // the legs of a pair apart, and the body drawn afterwards hides the hips.
  paw(-16, beat * 0.6, shade(fur, 0.25));
  paw(26, -beat * 0.6, shade(fur, 0.25));
  paw(-27, beat, fur);
  paw(14, -beat, fur);
  c.shape(oval({-4, -2}, 38, 22 + beat * 0.6), downward({0, -10, 1, 34}, fur, light(fur, 0.45)), kInk, 1.8);
  if (breed.striped) {
    for (const double x : {-26.0, -14.0, -2.0}) c.fillPath(brushStroke({x, -22}, {x - 4, -12}, {x, 2}, 5), breed.ears);
  }
  // The shell lies over the body but under the collar and head, which must overlap its front edge.
  if (breed.body == Body::Shelled) shell(c, breed.ears);
  c.shape(oval({27, -6}, 21, 12), kRed, kInk, 1.4);
  c.shape(circle({34, 7}, 5), kGold, kInk, 1.2);
  c.translate(30, -26 + beat * 1.5);
  petHead(c, breed, fur);
}

void petPortrait(Canvas& c) {
  const Breed& breed = breedOf(c.art);
  c.fillPath(rounded(c.box(), c.side() * 0.08), shade(mix(breed.fur, kJade, 0.6), 0.4));
  c.glow(c.centre(), c.w / 2, c.h / 2, kPaper);
  c.useUnitSquare();
  // Makes room for what sticks out of the head: long ears push it down, by 23 units for the hare's
  // 42, and the crane moves left. Its beak, 50 units long, then ends at 50 * 1.15 - 10 = 47.5,
  // within the half square.
  c.translate(breed.body == Body::Winged ? -10 : 0, breed.earLength * 0.55);
  c.scale(1.15, 1.15);
  petHead(c, breed, c.color(breed.fur));
}

Files petSheet(const Art& art) {
  constexpr int kGround = 194;  // The middle of the shadow that the game lays under a pet.
  std::vector<Region> regions;
  for (const QString pose : {"idle", "run"}) {
    Art sequence = art;
    sequence.kind = "pet";
    sequence.name = pose + '/';
    // Both poses get the seed of the sheet itself, because the sequence's name differs from pose
    // to pose and an art without a hint must show one breed in both.
    sequence.options.insert({{"pose", pose}, {"frames", "8"}, {"seed", QString::number(art.seed())}});
    for (Region& frame : paintRegions(sequence)) regions.push_back(std::move(frame));
  }
  const Atlas atlas = packAtlas(std::move(regions));
  // The feet stand about 46% of the frame's height below its middle, as `pet` draws them, and the
  // anchor is the ground less that distance. In whole numbers, a height of 124 gives 124 * 46 /
  // 100 = 57 and an anchor of 137. Changing the figure's stance in `pet` means adjusting this
  // share too.
  const QString anchor = QString("  <t%1 x=\"0\" y=\"%2\" x2=\"0\" y2=\"%2\" x3=\"0\" y3=\"0\"/>\n")
                             .arg(art.baseName())
                             .arg(kGround - art.size.height() * 46 / 100);
  const QString stem = assetKey(art.name);
  return {{stem + ".png", encodePng(atlas.sheet)}, {stem + ".xml", atlas.xml}, {stem + ".anchor", anchor.toUtf8()}};
}

const Family kFamily(1, {{"pet", {170, 140}, pet},
                         {"pethead", {81, 81}, petPortrait},
                         {"petsheet", {150, 124}, {}, petSheet}});

}  // namespace
}  // namespace content
