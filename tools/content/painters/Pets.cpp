// Four-legged companions, and their sheets.
#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "paint/Canvas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

struct Breed {
  const char* name;
  QColor fur;
  QColor ears;
  double earLength;
  double tail;
  bool striped = false;
};
const Breed kBreeds[] = {{"fox", 0xe0803a, 0x5a3424, 26, 30},        {"tiger", 0xeaa83c, 0x4a3020, 13, 11, true},
                         {"hare", 0xf1ebe0, 0xe8a8a8, 42, 0},        {"wolf", 0x8792a3, 0x4a5262, 22, 22},
                         {"lion", 0x62b09a, 0xe3b655, 15, 26, true}, {"bear", 0x8a5c3c, 0x4a3020, 11, 0}};

const Breed& breedOf(const Art& art) {
  for (const Breed& breed : kBreeds) {
    if (art.option("hint").contains(breed.name, Qt::CaseInsensitive)) return breed;
  }
  return kBreeds[art.seed() % std::size(kBreeds)];
}

void petHead(Canvas& c, const Breed& breed, const QColor& fur) {
  for (const double x : {-15.0, 13.0}) {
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
  c.fillPath(oval({10, 7}, 4, 2.8), kInk);
  for (const double x : {2.0, 18.0}) c.fillPath(brushStroke({10, 10}, {(x + 10) / 2, 18}, {x, 13}, 1.6), kInk);
}

void pet(Canvas& c) {
  const Breed& breed = breedOf(c.art);
  const QColor fur = c.color(breed.fur);
  const bool running = c.art.option("pose") == "run";
  const double beat = std::sin(c.time * kTurn);
  const double scale = std::min(c.w / 170, c.h / 140);
  c.translate(c.w / 2, c.h / 2 + (26 - (running ? std::abs(beat) * 6 : 0)) * scale);
  c.scale(scale, scale);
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
  paw(-16, beat * 0.6, shade(fur, 0.25));
  paw(26, -beat * 0.6, shade(fur, 0.25));
  paw(-27, beat, fur);
  paw(14, -beat, fur);
  c.shape(oval({-4, -2}, 38, 22 + beat * 0.6), downward({0, -10, 1, 34}, fur, light(fur, 0.45)), kInk, 1.8);
  if (breed.striped) {
    for (const double x : {-26.0, -14.0, -2.0}) c.fillPath(brushStroke({x, -22}, {x - 4, -12}, {x, 2}, 5), breed.ears);
  }
  c.shape(oval({27, -6}, 21, 12), kRed, kInk, 1.4);
  c.shape(circle({34, 7}, 5), kGold, kInk, 1.2);
  c.translate(30, -26 + beat * 1.5);
  petHead(c, breed, fur);
}

Files petSheet(const Art& art) {
  constexpr int kGround = 194;  // The middle of the shadow that the game lays under a pet.
  std::vector<Region> regions;
  for (const QString pose : {"idle", "run", "attack", "skill"}) {
    Art sequence = art;
    sequence.kind = "pet";
    sequence.name = pose + '/';
    sequence.options.insert(
        {{"pose", pose == "idle" ? pose : "run"}, {"frames", "8"}, {"seed", QString::number(art.seed())}});
    for (Region& frame : paintRegions(sequence)) regions.push_back(std::move(frame));
  }
  const Atlas atlas = packAtlas(std::move(regions));
  const QString anchor = QString("  <t%1 x=\"0\" y=\"%2\" x2=\"0\" y2=\"%2\" x3=\"0\" y3=\"0\"/>\n")
                             .arg(art.baseName())
                             .arg(kGround - art.size.height() * 46 / 100);
  const QString stem = assetKey(art.name);
  return {{stem + ".png", encodePng(atlas.sheet)}, {stem + ".xml", atlas.xml}, {stem + ".anchor", anchor.toUtf8()}};
}

const Family kFamily(1, {{"pet", {170, 140}, pet}, {"petsheet", {150, 124}, {}, petSheet}});

}  // namespace
}  // namespace content
