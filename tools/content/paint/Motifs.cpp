/*
 * Paints ornaments and scenery from shapes that scale with the box, size or height given, mostly
 * back to front in lighter and darker tones of the colour passed in. The plants, boulders and
 * mountains take their variety from `c.dice`, so adding, dropping or reordering a draw or a call
 * changes whatever is drawn from the same dice afterwards. The roof, lacquer and frets use no
 * dice. Figure words come from an option of the art and go through Canvas::letter.
 */
#include "paint/Motifs.h"

#include "source/SourceLine.h"

namespace content {

QLinearGradient gilt(const QRectF& box) {
  return gradient(box.topLeft(), box.bottomLeft(), {{0, light(kGold, 0.7)}, {0.5, kGold}, {1, shade(kGold, 0.35)}});
}

void figureWords(Canvas& c) {
  // An empty option or a trailing semicolon adds no label.
  for (const QString& word : c.art.option("words").split(';', Qt::SkipEmptyParts)) {
    const QStringList parts = word.split(',');
    // A comma inside the word makes a fourth part and is refused as well.
    if (parts.size() != 3) throw ContentError(c.art.where, "`words` takes x,y,Word;x,y,Word");
    c.letter(parts[2], {parts[0].toDouble(), parts[1].toDouble(), c.w / 3, 30},
             {.color = shade(kWood, 0.2), .outline = Qt::transparent, .size = 22, .align = Qt::AlignLeft});
  }
}

void lacquer(Canvas& c, const QPainterPath& path, const QColor& color, double rim) {
  const QRectF box = path.boundingRect();
  c.outline(path.translated(0, rim * 0.6), withAlpha(kInk, 0.3), rim * 2);
  // The body covers the inner half of this line and the gold lies over its middle. With a rim of
  // 2, ink 3.8 wide under gold 2 wide leaves 0.9 showing outside.
  c.outline(path, kInk, rim * 1.9);
  c.fillPath(path,
             gradient(box.topLeft(), box.bottomLeft(),
                      {{0, light(color, 0.3)}, {0.42, color}, {0.55, shade(color, 0.12)}, {1, shade(color, 0.38)}}));
  c.outline(path, gilt(box), rim);
}

void cornerFrets(Canvas& c, const QRectF& box, double size, const QColor& color) {
  // Drawn for the top left corner in units of `size`: an L along the two edges, then the inner
  // spiral.
  QPainterPath fret(QPointF(0, 1.3));
  for (const QPointF point : {QPointF(0, 0), {1.3, 0}}) fret.lineTo(point);
  fret.moveTo(0.3, 1);
  for (const QPointF point : {QPointF(0.3, 0.3), {0.9, 0.3}, {0.9, 0.75}, {0.58, 0.75}, {0.58, 0.55}})
    fret.lineTo(point);
  // Bit 0 means right and bit 1 means bottom, so 3 is the bottom right. A negative scale mirrors
  // the fret there, which keeps its spiral inside the box.
  for (const int corner : {0, 1, 2, 3}) {
    const bool right = corner & 1;
    const bool bottom = corner & 2;
    const QTransform place(right ? -size : size, 0, 0, bottom ? -size : size, right ? box.right() : box.left(),
                           bottom ? box.bottom() : box.top());
    c.outline(place.map(fret), color, std::max(1.0, size / 9));
  }
}

void roof(Canvas& c, const QRectF& box, const QColor& color, double ridge) {
  // Maps x from -1 to 1 across the box and y from 0 to 1 down it.
  const auto at = [&](double x, double y) {
    return QPointF(box.center().x() + x * box.width() / 2, box.top() + y * box.height());
  };
  const double pen = std::clamp(box.width() / 130, 0.6, 1.8);
  QPainterPath eaves(at(1, 0.6));
  eaves.quadTo(at(0.9, 1), at(0.6, 1));
  eaves.lineTo(at(-0.6, 1));
  eaves.quadTo(at(-0.9, 1), at(-1, 0.6));
  // Copied before the outline goes on, so that the lower edge can be lit by itself further down.
  QPainterPath slope = eaves;
  slope.quadTo(at(-ridge - 0.12, 0.8), at(-ridge, 0.1));
  slope.lineTo(at(ridge, 0.1));
  slope.quadTo(at(ridge + 0.12, 0.8), at(1, 0.6));
  c.fillPath(slope, downward(box, shade(color, 0.3), light(color, 0.18)));
  c.save();
  // Keeps the tile lines and the outer half of the broad highlight on the eaves from spilling past
  // the roof.
  c.setClipPath(slope, Qt::IntersectClip);
  // Counted to each side of the middle: a roof 150 wide has 10, hence 21 lines.
  const int rows = std::max(3, int(box.width() / 15));
  for (int i = -rows; i <= rows; ++i) {
    const double x = double(i) / rows;
    QPainterPath tiles(at(x * ridge, 0.1));
    tiles.quadTo(at(x * (ridge + 0.05), 0.7), at(x * 0.95, 1));
    c.outline(tiles, withAlpha(shade(color, 0.6), 0.55), pen * 0.8);
  }
  c.outline(eaves, light(color, 0.5), pen * 4);
  c.restore();
  c.outline(slope, shade(color, 0.75), pen);
  // Starts slightly above the box, so the tips of the ridge stand out over its top.
  QPainterPath crest(at(-ridge - 0.06, -0.04));
  crest.quadTo(at(-ridge - 0.04, 0.11), at(-ridge * 0.8, 0.11));
  crest.lineTo(at(ridge * 0.8, 0.11));
  crest.quadTo(at(ridge + 0.04, 0.11), at(ridge + 0.06, -0.04));
  c.outline(crest, shade(color, 0.75), pen * 3.4);
  c.outline(crest, light(color, 0.3), pen * 1.4);
}

void pine(Canvas& c, QPointF foot, double height, const QColor& needles, const QColor& bark) {
  const double lean = c.dice.between(-0.14, 0.14) * height;
  // A point on the trunk, from the foot at 0 to the top at 1. Boughs use it too, so they stay
  // attached however the trunk leans and sways.
  const auto trunk = [&](double t) {
    return foot + QPointF(lean * t + std::sin(t * 6) * height * 0.04, -height * t * 0.92);
  };
  for (int i = 0; i < 16; ++i) c.line(trunk(i / 16.0), trunk((i + 1) / 16.0), bark, height * (0.055 - i * 0.0027));
  constexpr int kBoughs = 7;
  for (int i = 0; i < kBoughs; ++i) {
    // Runs from 0.42 to exactly 1, which puts the last bough at the top.
    const double t = 0.42 + 0.58 * i / (kBoughs - 1);
    // Boughs alternate sides and shorten upwards: the factor falls from 0.6 at the lowest to 0.02
    // at the top.
    const QPointF tip = trunk(t) + QPointF((i % 2 ? 1 : -1) * height * (1.02 - t) * c.dice.between(0.35, 0.55), 0);
    c.fillPath(brushStroke(trunk(t - 0.08), (trunk(t) + tip) / 2 + QPointF(0, height * 0.03), tip, height * 0.02),
               bark);
    const double spread = height * (0.2 - 0.07 * t);
    for (int tuft = 0; tuft < 16; ++tuft) {
      const double x = c.dice.between(-1, 1);
      // Later tufts rise higher near the middle and are lighter, which heaps them into a cushion.
      const QPointF at = tip + QPointF(x * spread, -(1 - std::abs(x)) * spread * tuft / 40.0);
      const double r = spread * 0.4;
      c.fillPath(blob({at + QPointF(-r, 0), at + QPointF(-r, 0), at + QPointF(0, -r), at + QPointF(r, 0),
                       at + QPointF(r, 0), at + QPointF(0, r * 0.3)}),
                 withAlpha(mix(shade(needles, 0.25), light(needles, 0.12), tuft / 16.0), 0.85));
    }
  }
}

void leafyTree(Canvas& c, QPointF foot, double height, const QColor& leaves) {
  const QPointF crown = foot - QPointF(0, height * 0.62);
  const QColor bark = shade(kWood, 0.35);
  c.glow(foot, height * 0.35, height * 0.07, withAlpha(kInk, 0.3));
  c.line(foot, foot - QPointF(0, height * 0.3), bark, height * 0.055);
  for (const double side : {-0.26, 0.02, 0.24}) {
    c.fillPath(brushStroke(foot, foot - QPointF(0, height * 0.42), crown + QPointF(side * height, 0), height * 0.05),
               bark);
  }
  constexpr int kDabs = 150;
  for (int i = 0; i < kDabs; ++i) {
    const double layer = double(i) / kDabs;
    // The square root spreads the dabs evenly over the disc; a plain random radius would crowd
    // them at the centre. The disc narrows from 0.38 to 0.28 of the height as the layers rise and
    // lighten.
    const QPointF offset = polar(c.dice.between(0, kTurn), std::sqrt(c.dice.next()) * height * (0.38 - layer * 0.1));
    const double r = height * c.dice.between(0.03, 0.065);
    c.fillPath(oval(crown + QPointF(offset.x(), offset.y() * 0.7 - layer * height * 0.1), r, r * 0.75),
               withAlpha(mix(shade(leaves, 0.3), light(leaves, 0.35), layer), 0.8));
  }
}

void tuft(Canvas& c, QPointF at, double size, const QColor& color) {
  for (int blade = -2; blade <= 2; ++blade) {
    const QPointF tip = at + QPointF(blade * 0.4, -c.dice.between(0.6, 1.2)) * size;
    c.fillPath(brushStroke(at, {at.x() + blade * size * 0.1, tip.y()}, tip, size * 0.14), color);
  }
}

void boulder(Canvas& c, QPointF at, double size, const QColor& color) {
  QList<QPointF> corners{at + QPointF(size, 0), at + QPointF(size, 0), at - QPointF(size, 0), at - QPointF(size, 0)};
  // Four corners over the top, 36 degrees apart; y grows downwards, so angles past half a turn
  // point up.
  for (int i = 1; i < 5; ++i) corners << at + polar(kPi + i * kPi / 5, size * c.dice.between(0.65, 1.05));
  c.glow(at, size * 1.6, size * 0.35, withAlpha(kInk, 0.3));
  c.shape(blob(corners), downward({at - QPointF(0, size), at}, light(color, 0.4), shade(color, 0.15)),
          withAlpha(kInk, 0.55), 1.2);
}

void mountains(Canvas& c, double base, double height, const QColor& rock, const QColor& mist, double inkStrength) {
  // A picture 600 wide with a height of 200 gives 4.5, hence 4 peaks.
  const int peaks = std::max(2, int(c.w / height * 1.5));
  for (int i = 0; i < peaks; ++i) {
    // Multiples of 0.618, less their whole part, spread any number of peaks without a regular
    // step: 0, 0.618, 0.236, 0.854. The dice then shift each by up to half the height.
    const double middle = c.w * (i * 0.618 - std::floor(i * 0.618)) + c.dice.between(-0.5, 0.5) * height;
    const double tall = height * c.dice.between(0.45, 1);
    const double wide = height * c.dice.between(0.55, 0.95);
    const quint32 seed = c.dice.below(1 << 30);
    // Takes its noise from the peak's own seed and no dice, so the strokes and moss below find the
    // same ridge again.
    const auto ridge = [&](double u) {
      // The 0.02 brings the ends down to the base: at u = 1 the bell is about 0.017, just below
      // zero after it.
      const double bell = std::exp(-std::pow(std::abs(u) * 2.1, 1.9)) - 0.02;
      const double crags =
          0.62 + 0.34 * noise(u * 5, seed) + 0.1 * noise(u * 15, seed + 1) + 0.025 * noise(u * 50, seed + 2);
      return QPointF(middle + u * wide, base - tall * bell * crags);
    };
    // Left open: filling closes it along the base, while the outline inks the ridge alone.
    QPainterPath crest(ridge(-1));
    for (double u = -1; u <= 1; u += 0.008) crest.lineTo(ridge(u));
    const QPointF top(0, base - tall);
    const QPointF foot(0, base);
    c.fillPath(crest, gradient(top, foot,
                               {{0, shade(rock, 0.1 * inkStrength)},
                                {0.35, rock},
                                {0.75, mix(rock, mist, 0.65)},
                                {1, withAlpha(mist, 0)}}));
    const QColor ink = shade(rock, 0.55);
    const QBrush fading = gradient(top, foot, {{0, withAlpha(ink, inkStrength * 0.8)}, {0.85, withAlpha(ink, 0)}});
    c.outline(crest, fading, 0.6 + height / 300);
    // A strength of 0.5 gives 23 strokes, and zero gives none.
    for (int stroke = 0; stroke < 46 * inkStrength; ++stroke) {
      const double u = c.dice.between(-0.5, 0.5);
      const QPointF from = ridge(u) + QPointF(0, tall * c.dice.between(0.01, 0.25));
      const double length = tall * c.dice.between(0.1, 0.35);
      c.setOpacity(c.dice.between(0.15, 0.5));
      c.fillPath(brushStroke(from, from + QPointF(c.dice.between(-0.15, 0.15), 0.5) * length,
                             from + QPointF(u * 0.5, 1) * length, height * c.dice.between(0.004, 0.025)),
                 fading);
      // The opacity stays set on the canvas, so the moss and the next peak would be faint without
      // this.
      c.setOpacity(1);
      c.fillPath(oval(ridge(u), height * 0.011, height * 0.005), fading);  // Moss on the ridge.
    }
  }
}

}  // namespace content
