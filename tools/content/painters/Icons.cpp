// Item, skill and feature icons, and small marks.
#include <QRegularExpression>

#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

struct Meaning {
  const char* words;  // Beginnings of words.
  const char* symbol;
};
// Things come before qualities, so that a "Tiger Sword" is a sword.
const Meaning kMeanings[] = {
    {"sword|blade|sabre|saber|dagger|weapon", "🗡"},
    {"spear|halberd|lance|trident", "🔱"},
    // Before the bow: a porcelain bowl was drawn as one.
    {"bowl|porcelain|vase|cup\\b", "🥣"},
    {"bow|arrow|archer", "🏹"},
    {"axe", "🪓"},
    {"staff|bamboo|cudgel|flute", "🎋"},
    {"hammer|forge|smith", "🔨"},
    {"robe|vest|armou?r|coat|tunic|garb|cloak|silk", "👘"},
    {"boot|shoe|sandal|greave", "🥾"},
    {"helm|crown|hat\\b|cap\\b|circlet", "👑"},
    {"ring|band\\b", "💍"},
    {"belt|sash", "🎗"},
    {"pendant|amulet|bead|necklace|charm|talisman", "📿"},
    {"glove|gauntlet|bracer", "🧤"},
    {"shield|guard|defen|ward", "🛡"},
    {"fragment|shard|piece", "🧩"},
    {"scroll|page|letter|deed|blueprint|recipe", "📜"},
    {"book|manual|sutra|canon|classic|tome", "📖"},
    {"pill|elixir|potion|tonic|medicine|salve", "🏺"},
    {"herb|ginseng|root|grass|leaf", "🌿"},
    {"wine|drink|inn\\b|tavern", "🍶"},
    {"tea\\b", "🍵"},
    {"bun\\b|dumpling|food|meal|feed|stamina", "🥟"},
    {"peach|fruit", "🍑"},
    {"chest|box|gift|casket|reward|award", "🎁"},
    {"key", "🗝"},
    {"bag|pack|pouch|purse", "🎒"},
    // The daily tasks' tokens look as their count does on the tasks' own panel.
    {"activity", "🎐"},
    {"token|ticket|voucher|pass\\b|card|order|tally", "🎫"},
    {"gem|crystal|ruby|diamond|sapphire", "💎"},
    {"stone|ore\\b|rock|iron", "🪨"},
    {"silver|coin", "🪙"},
    {"gold|ingot|money|top", "💰"},
    {"soul|spirit|pearl|orb", "🔮"},
    {"egg", "🥚"},
    {"mail", "✉"},
    {"chat|talk", "💬"},
    {"friend|alliance|guild", "🤝"},
    {"shop|market|store|lantern", "🏮"},
    {"rank|arena|trophy|achieve|honou?r", "🏆"},
    {"setting|system", "⚙"},
    {"map|story|journey|world", "🗺"},
    {"task|quest|daily|sign", "📋"},
    {"formation|flag|banner", "🚩"},
    {"disciple|hero|team|recruit", "🥋"},
    {"pet\\b|pets", "🐾"},
    {"dice", "🎲"},
    {"boat|ship|voyage", "⛵"},
    {"fish", "🐟"},
    {"horse", "🐎"},
    {"jade", "💎"},
    {"bell", "🔔"},
    // The sea trade's goods, which no other meaning draws: salt and a mirror came out as bells.
    {"salt\\b", "🧂"},
    {"mirror", "🪞"},
    {"coral", "🪸"},
    {"abalone|shell|oyster", "🐚"},
    {"wood|timber|camphor", "🪵"},
    {"cloth|indigo|linen|cotton", "🧵"},
    {"ink\\b|brush", "🖌"},
    {"dragon", "🐉"},
    {"tiger", "🐅"},
    {"crane|feather|wing|swallow", "🪶"},
    {"snake|serpent|poison|venom", "🐍"},
    {"fire|flame|burn|blaz|ember", "🔥"},
    {"ice\\b|frost|snow|cold|freez", "❄"},
    {"thunder|lightning|storm|energy", "⚡"},
    {"wind|gale|whirl|speed|swift", "🌪"},
    {"water|wave|river|tide|rain", "🌊"},
    {"cloud|mist", "☁"},
    {"moon|night|shadow", "🌙"},
    {"sun\\b|dawn", "☀"},
    {"star|exp", "🌟"},
    {"mountain|peak|earth", "⛰"},
    {"flower|blossom|lotus|plum", "🌸"},
    {"heal|heart|life|health|blood", "❤"},
    {"stun|dizz|daze", "💫"},
    {"palm|hand|finger", "🖐"},
    {"fist|punch|strike|strength", "👊"},
    {"kick|step", "🦶"},
    {"attack|battle|fight|slash|cut", "⚔"},
    {"inner|breath|qi\\b|mind", "☯"},
};

}  // namespace

QString chosenSymbol(const Art& art) {
  static const auto kPatterns = [] {
    std::vector<QRegularExpression> patterns;
    for (const Meaning& meaning : kMeanings) patterns.emplace_back(QString("(?<![a-z])(%1)").arg(meaning.words));
    return patterns;
  }();
  if (const QString given = art.option("symbol", "auto"); given != "auto") return given;
  const QString words = art.option("hint", art.caption + ' ' + art.baseName()).toLower();
  for (size_t i = 0; i < kPatterns.size(); ++i) {
    if (kPatterns[i].match(words).hasMatch()) return kMeanings[i].symbol;
  }
  return {};
}

namespace {

QString symbolOf(Canvas& c) {
  static const char* const kUnnamed[] = {"🏮", "📜", "🔮", "🎐", "🪶", "🏵", "🏺", "📿", "☯", "🎋", "🔔", "🍃"};
  const QString chosen = chosenSymbol(c.art);
  return chosen.isEmpty() ? QString(c.dice.pick(kUnnamed)) : chosen;
}

QColor tint(Canvas& c) {
  static const QColor kTints[] = {kJade, kBlue, kRed, 0x8a4fb0, 0xc4832f, 0x4d7f8c};
  return c.color(c.dice.pick(kTints));
}

double footnoteHeight(const Canvas& c) { return std::clamp(c.h * 0.3, 14.0, 28.0); }

void footnote(Canvas& c) {
  const double height = footnoteHeight(c);
  c.letter(c.art.caption, {2, c.h - height - 1, c.w - 4, height});
}

void icon(Canvas& c) {
  const QColor color = tint(c);
  const QPainterPath tile = rounded(inset(c.box(), 0.5), c.side() * 0.08);
  c.fillPath(tile, downward(c.box(), shade(color, 0.3), shade(color, 0.62)));
  c.glow(c.centre(), c.w * 0.52, c.h * 0.52, light(color, 0.5));
  c.fillPath(starShape(c.centre(), c.side() * 0.48, c.side() * 0.24, 6 + c.dice.below(8)), withAlpha(kCream, 0.16));
  c.symbol(symbolOf(c), inset(c.box(), c.side() * 0.15));
  c.grain();
  c.outline(tile, withAlpha(kInk, 0.7), 1);
  footnote(c);
}

// `within=x,y,w,h` draws the symbol in that part of the picture alone: a figure that a screen sets at a card's corner,
// under its name, and that belongs in the card's open middle.
void bareSymbol(Canvas& c) {
  const QStringList within = c.art.option("within").split(',');
  const QRectF box = within.size() == 4 ? QRectF(within[0].toDouble(), within[1].toDouble(), within[2].toDouble(),
                                                 within[3].toDouble())
                                        : c.box();
  c.symbol(symbolOf(c), inset(box, 1.5 + std::min(box.width(), box.height()) * 0.04));
  footnote(c);
}

// A caption that stays legible over any scenery. The plate keeps a small button's height, and grows with a large medal,
// whose name would read too small on it.
void namePlate(Canvas& c) {
  const double height = std::clamp(c.h * 0.12, 21.0, 32.0);
  const QRectF plate(2, c.h - height - 1, c.w - 4, height);
  c.shape(rounded(plate, height * 0.43), withAlpha(shade(kInk, 0.2), 0.9), shade(kGold, 0.15), 1.2);
  c.letter(c.art.caption, plate.adjusted(3, -1, -3, 1), {.size = height * 0.76});
}

void medal(Canvas& c) {
  // A name plate is laid across the medal's foot; a caption without one stands below the ring, its letters clear of
  // the ring's lower edge and rim, however short the medal.
  const bool captioned = !c.art.caption.isEmpty();
  const double room = !captioned ? c.h : c.art.has("plate") ? c.h * 0.9 : c.h - footnoteHeight(c) - 2;
  const double radius = std::min(c.w, room) / 2 - 4;
  const QPointF middle(c.w / 2, captioned ? radius + 3 : c.h / 2);
  const QColor color = shade(tint(c), c.state() == State::Down ? 0.5 : 0.2);
  lacquer(c, circle(middle, radius), color, std::clamp(radius / 12, 1.0, 3.0));
  c.glow(middle, radius * 0.9, radius * 0.9, light(color, 0.55));
  c.symbol(symbolOf(c), inset({middle, middle}, -radius * 0.66));
  c.art.has("plate") ? namePlate(c) : footnote(c);
}

void star(Canvas& c) {
  const QColor color = c.color(QColor(0xf7c531));
  c.useUnitSquare();
  c.shape(starShape({0, 4}, 48, 24, 5), downward({0, -45, 1, 90}, light(color, 0.6), shade(color, 0.15)),
          shade(color, 0.7), 5);
}

void tick(Canvas& c) {
  c.useUnitSquare();
  c.shape(polygon({{-44, 4}, {-28, -10}, {-10, 12}, {34, -42}, {46, -32}, {-8, 42}}),
          light(c.color(QColor(0x3fa648)), 0.1), kInk, 5);
}

void pointer(Canvas& c) {
  const double bob = std::sin(c.time * kTurn) * 0.08;
  const QTransform place = QTransform()
                               .translate(c.w / 2, c.h / 2)
                               .scale(c.w / 2 - 3, c.h / 2 - 3)
                               .rotate(c.direction(90))
                               .translate(bob, 0);
  lacquer(c, place.map(polygon({{0.9, 0}, {0, -0.9}, {0, -0.4}, {-0.9, -0.4}, {-0.9, 0.4}, {0, 0.4}, {0, 0.9}})),
          c.color(QColor(0xe8952c)), 1.5);
}

// A wheel marked with the eight trigrams.
void disc(Canvas& c) {
  c.useUnitSquare();
  lacquer(c, circle({}, 47), c.color(shade(kJade, 0.35)), 1.6);
  c.shape(circle({}, 26), kPaper, kGold, 1.2);
  for (int trigram = 0; trigram < 8; ++trigram, c.rotate(45)) {
    for (int row = 0; row < 3; ++row) {
      const double gap = trigram >> row & 1 ? 1.8 : 0;
      for (const double side : {-1.0, 1.0})
        c.line({side * gap, 32.0 + row * 4}, {side * 7, 32.0 + row * 4}, kGold, 1.8);
    }
  }
  c.letter(c.art.caption, {-21, -16, 42, 32}, {.color = kInk, .outline = Qt::transparent});
}

// A bow seen from behind the archer, its back bulging up and the string straight across beneath.
void bow(Canvas& c) {
  const double inset = c.side() * 0.06;
  const QColor wood = c.color(QColor(0x8a5a2b));
  QPainterPath limb;
  limb.moveTo(inset, c.h - inset);
  limb.cubicTo(c.w * 0.2, inset, c.w * 0.8, inset, c.w - inset, c.h - inset);
  c.outline(limb, kInk, c.side() * 0.16);
  c.outline(limb, wood, c.side() * 0.1);
  QPainterPath string;
  string.moveTo(inset, c.h - inset);
  string.lineTo(c.w - inset, c.h - inset);
  c.outline(string, kCream, 2);
  c.shape(oval({c.w / 2, c.h * 0.3}, c.side() * 0.1, c.side() * 0.12), light(wood, 0.3));
}

auto fixedSymbol(const char* symbol) {
  return [symbol](Canvas& c) { c.symbol(symbol, inset(c.box(), 2 + c.side() * 0.03)); };
}

const Family kFamily(8, {{"icon", {81, 81}, icon},
                         {"symbol", {36, 36}, bareSymbol},
                         {"medal", {84, 90}, medal},
                         {"star", {28, 28}, star},
                         {"lock", {40, 40}, fixedSymbol("🔒")},
                         {"hand", {72, 72}, fixedSymbol("👆")},
                         {"tick", {40, 40}, tick},
                         {"pointer", {56, 64}, pointer},
                         {"disc", {200, 200}, disc},
                         {"bow", {200, 80}, bow}});

}  // namespace
}  // namespace content
