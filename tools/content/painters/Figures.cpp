// Whole figures in motion, and the fighter archives made of them.
#include <span>

#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "paint/Kinds.h"
#include "paint/Person.h"

namespace content {
namespace {

// A figure faces right with its feet on y = 0. Hands are relative to the shoulders, feet to the spot it stands on.
struct Pose {
  // The poses below and the function between fill these fields by position. A new field goes last
  // and needs its own blend there, or blended poses fall back to its default.
  QPointF hip{0, -74};
  double lean = 3;
  QPointF weaponHand{24, 32};
  QPointF freeHand{30, 10};
  QPointF frontFoot{26, 0};
  QPointF backFoot{-26, 0};
  double weaponAngle = -28;
  // Positive wind blows the cloth backwards, negative wind forwards.
  double wind = 0;
  double fall = 0;  // Degrees backwards.
};

Pose between(const Pose& a, const Pose& b, double t) {
  const auto blend = [&](auto member) { return a.*member + (b.*member - a.*member) * t; };
  return {blend(&Pose::hip),         blend(&Pose::lean),      blend(&Pose::weaponHand),
          blend(&Pose::freeHand),    blend(&Pose::frontFoot), blend(&Pose::backFoot),
          blend(&Pose::weaponAngle), blend(&Pose::wind),      blend(&Pose::fall)};
}

const Pose kStand;
const Pose kBreathe{{0, -70}, 5, {25, 30}, {31, 13}, {26, 0}, {-26, 0}, -23, 0.25};
// Weapon angles are blended as plain numbers. The running poses stay between -190 and -180;
// writing 170 for -190 would look the same here but spin the weapon almost a full turn on the way
// to the next key.
const Pose kStride{{4, -72}, 18, {-30, 26}, {36, 14}, {44, -6}, {-44, -18}, -190, 1};
const Pose kPassing{{4, -82}, 16, {-24, 30}, {20, 28}, {6, -4}, {-8, -30}, -185, 0.7};
const Pose kOtherStride{{4, -72}, 18, {-18, 34}, {2, 36}, {-44, -18}, {44, -6}, -180, 1};
const Pose kOtherPassing{{4, -82}, 16, {-24, 30}, {20, 28}, {-8, -30}, {6, -4}, -185, 0.7};
const Pose kRaise{{-12, -74}, -12, {-22, -40}, {34, 6}, {28, 0}, {-34, 0}, -140, -0.2};
const Pose kCut{{34, -58}, 24, {50, 6}, {-34, 14}, {74, 0}, {-30, 0}, 8, 1};
const Pose kDraw{{-16, -66}, -6, {-26, 20}, {38, 0}, {26, 0}, {-38, 0}, -4, 0};
const Pose kThrust{{46, -54}, 20, {52, -14}, {-40, -6}, {88, 0}, {-24, 0}, -20, 1.2};
const Pose kKick{{20, -84}, -24, {-34, 6}, {24, 16}, {96, -104}, {8, 0}, -150, 0.8};
const Pose kCrouch{{0, -50}, 14, {18, 20}, {24, 18}, {36, 0}, {-36, 0}, -80, 0.2};
const Pose kLeap{{16, -122}, -8, {-8, -46}, {38, -4}, {44, -74}, {-14, -48}, -160, 0.6};
const Pose kGather{{0, -78}, 0, {34, 4}, {14, 4}, {18, 0}, {-18, 0}, -90, 1};
const Pose kFlinch{{-20, -70}, -22, {6, 38}, {36, -14}, {22, -6}, {-40, 0}, 20, -0.6};
const Pose kDoubleUp{{-24, -60}, 32, {2, 40}, {10, 34}, {10, 0}, {-38, 0}, 10, -0.4};
const Pose kFallen{{0, -76}, 0, {-8, 44}, {10, 40}, {10, 0}, {-2, 0}, 85, 0, 86};
const Pose kCheer{{0, -80}, -4, {-34, -36}, {12, 34}, {20, 0}, {-20, 0}, -100, 0.8};

struct Action {
  QString name;
  int frames;
  // At least two are needed, since poseAt blends a key with its successor. An action that loops
  // ends on the key it began with.
  std::vector<Pose> keys;  // Evenly spaced.
  enum class Face { Calm, Fierce, Pained } face = Face::Calm;
  bool loops = false;
};
using Face = Action::Face;

// Blows land on the third of their five keys.
const Action kActions[] = {
    {"idle", 8, {kStand, kBreathe, kStand}, Face::Calm, true},
    {"run", 8, {kStride, kPassing, kOtherStride, kOtherPassing, kStride}, Face::Calm, true},
    {"attack_1", 7, {kStand, kRaise, kCut, kCut, kStand}, Face::Fierce},
    {"attack_2", 7, {kStand, kDraw, kThrust, kThrust, kStand}, Face::Fierce},
    {"skill_1", 9, {kCrouch, kLeap, kCut, kKick, kStand}, Face::Fierce},
    {"buff", 6, {kCrouch, kGather, kGather, kStand}},
    {"hurt_1", 4, {kFlinch, kFlinch, kStand}, Face::Pained},
    {"hurt_2", 4, {kDoubleUp, kDoubleUp, kStand}, Face::Pained},
    {"die", 6, {kFlinch, kFallen, kFallen}, Face::Pained},
    {"victory", 6, {kCrouch, kCheer, kCheer}},
    {"touch", 4, {kStand, kGather, kStand}},
};

Pose poseAt(const Action& action, double time, int frames) {
  // The last frame's time falls one step short of 1. That suits a loop, whose last key repeats its
  // first, but other actions are stretched to end on their last key. In a blow of 7 frames, frame
  // 3 has time 3/7, part 0.5 and position 2, exactly the third key. A single frame would divide by
  // zero.
  const double part = action.loops || frames == 1 ? time : time * frames / (frames - 1);
  const double position = part * double(action.keys.size() - 1);
  // At the very end position equals the last index, so the key is held one back and blended by 1.
  const size_t key = std::min(size_t(position), action.keys.size() - 2);
  return between(action.keys[key], action.keys[key + 1], position - double(key));
}

// Where a limb of two equal bones bends.
QPointF joint(QPointF from, QPointF to, double bone, double side) {
  const QLineF reach(from, to);
  // The height of a triangle with two equal sides: bones of 37 over a reach of 70 bend out by 12.
  // A reach longer than both bones gives 0, and the limb is drawn straight and stretched.
  const double out = std::sqrt(std::max(0.0, bone * bone - reach.length() * reach.length() / 4));
  return reach.center() + polar(std::atan2(reach.dy(), reach.dx()) + side * kPi / 2, out);
}

void limb(Canvas& c, const QList<QPointF>& points, const QColor& color, double width) {
  QPainterPath path;
  path.addPolygon(points);
  c.outline(path, kInk, width + 3);
  c.outline(path, color, width);
}

void leg(Canvas& c, QPointF hip, QPointF foot, const QColor& cloth) {
  const QPointF ankle = foot - QPointF(0, 7);
  // For a leg that hangs down, -1 bends the knee forwards, to the right. The arm passes 1, which
  // sends a hanging arm's elbow backwards.
  const QPointF knee = joint(hip, ankle, 37, -1);
  limb(c, {hip, knee, (knee + ankle) / 2}, cloth, 19);
  limb(c, {(knee + ankle) / 2, ankle, ankle + QPointF(10, 1)}, QColor(0x3a3036), 12);
}

void arm(Canvas& c, const Person& person, QPointF shoulder, QPointF hand, const QColor& cloth) {
  const QPointF elbow = joint(shoulder, hand, 26, 1);
  const double angle = std::atan2(hand.y() - elbow.y(), hand.x() - elbow.x());
  const QPointF cuff = hand - polar(angle, 7);
  const QPointF across = polar(angle + kPi / 2, 9);
  limb(c, {shoulder, elbow}, cloth, 16);
  // The hand comes before the sleeve so that the cuff covers the wrist.
  c.shape(circle(hand, 7), person.skin, shade(person.skin, 0.65), 1.4);
  QPainterPath sleeve(elbow - across * 0.9);
  sleeve.lineTo(cuff - across);
  sleeve.lineTo(cuff + across * 1.7);
  sleeve.lineTo(elbow + across * 0.9);
  c.fillPath(circle(elbow, 8), cloth);
  c.shape(sleeve, cloth, kInk, 1.5);
  limb(c, {cuff - across * 0.85, cuff + across * 1.5}, person.trim, 3);
}

// Drawn from the hip.
void robe(Canvas& c, const Person& person, const Pose& pose) {
  const double hem = person.woman ? 54 : 38;
  const double blow = pose.wind * 14;
  const QBrush cloth =
      gradient({-24, 0}, {24, 0}, {{0, shade(person.robe, 0.22)}, {0.6, person.robe}, {1, light(person.robe, 0.15)}});
  c.shape(brushStroke({-14, -8}, {-36, -6}, {-40 - blow * 2, 30 - blow * 2}, 9), person.sash, kInk, 1.2);
  const QPainterPath skirt = blob({{-17, -8},
                                   {-17, -8},
                                   {17, -8},
                                   {17, -8},
                                   {26, 14},
                                   {32 - blow / 2, hem},
                                   {32 - blow / 2, hem},
                                   {0, hem + 8},
                                   {-34 - blow, hem - blow / 2},
                                   {-34 - blow, hem - blow / 2},
                                   {-25, 12}});
  c.shape(skirt, cloth, kInk, 1.6);
  c.shape(polygon({{0, -4}, {10, -4}, {15 - blow / 2, hem + 3}, {1 - blow / 2, hem + 4}}), person.trim, kInk, 1);
  c.fillPath(brushStroke({-10, 2}, {-14, 16}, {-18 - blow, hem}, 2), withAlpha(kInk, 0.4));
  c.shape(blob({{-18, -4}, {-18, -4}, {-25, -58}, {0, -62}, {24, -58}, {18, -4}, {18, -4}}), cloth, kInk, 1.6);
  c.fillPath(polygon({{-6, -61}, {13, -61}, {5, -44}}), person.skin);
  limb(c, {{-7, -59}, {5, -41}}, person.trim, 3.5);
  limb(c, {{14, -58}, {5, -40}, {-8, -16}}, person.trim, 3.5);
  // The sash hides the seam where the upper body overlaps the skirt.
  c.shape(rounded({-20, -16, 40, 12}, 3), person.sash, kInk, 1.4);
  c.shape(circle({6, -10}, 4), kGold, kInk, 1);
}

void paintFigure(Canvas& c, const Person& person, const Pose& pose, const Glance& glance) {
  const auto onHead = [&](auto paint) {
    c.save();
    c.translate(3, -86);
    // The canvas already leans with the body, so this takes half of it back: a lean of 18 leaves
    // the head at 9.
    c.rotate(-pose.lean * 0.5);
    c.scale(0.7, 0.7);
    paint(c, person, glance);
    c.restore();
  };
  // The figure turns about its feet, which alone would leave part of a lying body below the ground
  // line. At 86 degrees the shift is 60 to the right and 19 up.
  c.translate(pose.fall * 0.7, -pose.fall * 0.22);
  c.rotate(-pose.fall);
  const QColor trousers = mix(shade(person.robe, 0.5), QColor(0x55505a), 0.5);
  // Feet are relative to the ground, so the legs must be drawn before the canvas moves to the hip
  // and leans. The order from here on is from far to near.
  leg(c, pose.hip + QPointF(6, 0), pose.frontFoot, shade(trousers, 0.15));
  leg(c, pose.hip - QPointF(6, 0), pose.backFoot, trousers);
  c.translate(pose.hip);
  c.rotate(pose.lean);
  onHead(paintHairBehind);
  const QPointF farShoulder(14, -48);
  arm(c, person, farShoulder, farShoulder + pose.freeHand, shade(person.robe, 0.18));
  robe(c, person, pose);
  onHead(paintHead);
  const QPointF nearShoulder(-13, -47);
  const QPointF hand = nearShoulder + pose.weaponHand;
  c.save();
  c.translate(hand);
  c.rotate(pose.weaponAngle);
  // The weapon comes before the near arm, so the hand closes over its grip.
  paintWeapon(c, person.weapon, person.sash);
  c.restore();
  arm(c, person, nearShoulder, hand, light(person.robe, 0.06));
}

// The battle draws 512 by 400 frames with the figure on their axis and its shadow just below y = 340.
constexpr QSize kBattleFrame{512, 400};
constexpr double kBattleGround = 356;

void figure(Canvas& c) {
  const QString name = c.art.option("pose", "idle");
  const Action* action =
      std::find_if(std::begin(kActions), std::end(kActions), [&](const Action& a) { return a.name == name; });
  if (action == std::end(kActions)) throw ContentError(c.art.where, "unknown pose `" + name + "`");
  const bool inBattle = c.art.size == kBattleFrame;
  // The space an action needs, in the figure's own units. An idle figure in 200 by 240 is scaled
  // by 200 / 214, about 0.93, because the width is the tighter limit.
  const QSizeF room = name == "idle" ? QSizeF(214, 232) : action->loops ? QSizeF(290, 240) : QSizeF(440, 310);
  const double scale = inBattle ? 1 : std::min(c.h / room.height(), c.w / room.width());
  c.translate(c.w / 2 - (inBattle || name != "idle" ? 0 : 18 * scale), inBattle ? kBattleGround : c.h - 5 * scale);
  c.scale(scale, scale);
  const Pose pose = poseAt(*action, c.time, c.art.frames());
  paintFigure(c, Person(c.art), pose, {0.8, pose.wind, action->face == Face::Pained, action->face != Face::Calm});
}

// Five bits a channel are enough for a figure in motion, and its pages compress much better.
QImage withFewerColors(const QImage& page) {
  QImage result = page.convertToFormat(QImage::Format_ARGB32);
  // This format has four bytes a pixel and no padding between rows, so the image can be walked as
  // one run.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.bits()), size_t(result.sizeInBytes()) / sizeof(QRgb))) {
    // Alpha keeps four bits and repeats them below, so 0xff and 0 stay exact and 0x9c becomes
    // 0x99. Colours just lose their low three bits: 0x9f becomes 0x98.
    pixel = (pixel & 0xf0f8f8f8) | (pixel >> 4 & 0x0f000000);
  }
  return result;
}

// Page 2 holds standing and running, which the scenes outside battle read alone; page 1 holds the rest.
Files fighter(const Art& art) {
  std::vector<Region> pages[2];
  QString hitFrames = "<frames>";
  for (const Action& action : kActions) {
    Art sequence = art;
    sequence.kind = "figure";
    sequence.name = action.name + '/';
    // These three replace any such options of the fighter, while its others carry over, so its
    // sequences share one look.
    sequence.options.insert(
        {{"pose", action.name}, {"frames", QString::number(action.frames)}, {"seed", QString::number(art.seed())}});
    // The flag serves as the index: false goes to page 1, true to page 2.
    for (Region& frame : paintRegions(sequence)) pages[action.loops].push_back(std::move(frame));
    // Halving 7 gives 3 and halving 9 gives 4, the frames that poseAt puts exactly on the third
    // key. This holds for odd counts with five keys.
    if (action.face == Face::Fierce) hitFrames += QString("<%1>%2</%1>").arg(action.name).arg(action.frames / 2);
  }
  Files entries{{"a.xml", (hitFrames + "</frames>").toUtf8()}};
  for (const int page : {0, 1}) {
    const Atlas atlas = packAtlas(std::move(pages[page]));
    entries.push_back({QString::number(page + 1) + ".png", encodePng(withFewerColors(atlas.sheet))});
    entries.push_back({QString::number(page + 1) + ".xml", atlas.xml});
  }
  return {{art.name, encodeArchive(entries)}};
}

// A fighter's sequences copy its size, so at the usual size figure takes its battle branch and all
// actions share one scale and ground.
const Family kFamily(1, {{"figure", {200, 240}, figure}, {"fighter", kBattleFrame, {}, fighter}});

}  // namespace

void paintGuests(Canvas& c, int count, double foot) {
  // Relies on idle staying first in the table.
  const Action& idle = kActions[0];
  const double scale = c.h * 0.5 / 232;
  for (int i = 0; i < count; ++i) {
    Art guest = c.art;
    // Multiplying by 7 keeps the guests of neighbouring seeds apart for up to seven guests.
    guest.options["seed"] = QString::number(c.art.seed() * 7 + i);
    // Odd guests are made women; the others keep what the picture's own options say.
    if (i % 2) guest.options["sex"] = "f";
    c.save();
    // Guests stand in the middle of equal shares: three across 600 stand at 100, 300 and 500.
    c.translate(c.w * (i + 0.5) / count, foot);
    c.scale(scale, scale);
    c.glow({0, 0}, 60, 12, withAlpha(kInk, 0.3));
    paintFigure(c, Person(guest), poseAt(idle, 0, 1), {0.8, 0, false, false});
    c.restore();
  }
}

}  // namespace content
