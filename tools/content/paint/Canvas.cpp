/*
 * Holds the tools that painters share: colour mixing, path shapes, repeatable randomness, and a
 * QPainter tied to one entry and frame. The path helpers work in whatever units the caller uses,
 * and the strokes and the glow follow the current transform, while grain and alpha masks set it
 * aside to cover the picture in pixels. Chance comes from Dice with a given seed, which keeps
 * pictures repeatable.
 */
#include "paint/Canvas.h"

#include <QHash>
#include <QRegularExpression>

#include "source/SourceLine.h"

namespace content {
namespace {

// Painted on first use and then shared; threads that arrive during that first call wait until the
// image is ready.
const QImage& paperFibres() {
  static const QImage fibres = [] {
    constexpr int kSide = 256;
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Dice dice(7);
    for (int i = 0; i < 700; ++i) {
      const QPointF from(dice.between(0, kSide), dice.between(0, kSide));
      painter.setPen(QPen(i % 2 ? QColor(90, 60, 30, 13) : QColor(255, 250, 235, 20), dice.between(0.6, 1.4)));
      painter.drawLine(from, from + polar(dice.between(0, kTurn), dice.between(1, 9)));
    }
    return image;
  }();
  return fibres;
}

}  // namespace

// The alpha is that of `from`; that of `to` is ignored. A `part` outside 0..1 is clamped, and a
// channel going from 100 to 200 by 0.25 gives 125.
QColor mix(const QColor& from, const QColor& to, double part) {
  const auto blend = [part = std::clamp(part, 0.0, 1.0)](int a, int b) { return qRound(a + (b - a) * part); };
  return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue()), from.alpha()};
}

QColor withAlpha(QColor color, double alpha) {
  color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
  return color;
}

QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops) {
  QLinearGradient result(from, to);
  result.setStops(stops);
  return result;
}

QLinearGradient downward(const QRectF& box, const QColor& top, const QColor& bottom) {
  return gradient(box.topLeft(), box.bottomLeft(), {{0, top}, {1, bottom}});
}

QPainterPath rounded(const QRectF& box, double radius) {
  // The radius stops at half the shorter side. `abs` keeps that limit from being negative for an
  // inverted box, since `clamp` needs its lower bound to be no greater than its upper.
  radius = std::clamp(radius, 0.0, std::abs(std::min(box.width(), box.height())) / 2);
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

QPainterPath oval(QPointF centre, double radiusX, double radiusY) {
  QPainterPath path;
  path.addEllipse(centre, radiusX, radiusY);
  return path;
}

QPainterPath polygon(const QList<QPointF>& points) {
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

QPainterPath blob(const QList<QPointF>& points) {
  // Needs at least one point. The curve starts halfway along the closing edge, where the last step
  // below ends.
  QPainterPath path((points.last() + points.first()) / 2);
  for (qsizetype i = 0; i < points.size(); ++i) {
    // Each point only pulls the curve towards itself. When a point is given twice, the midpoint of
    // the pair is the point itself, so the curve reaches it and can turn sharply there.
    path.quadTo(points[i], (points[i] + points[(i + 1) % points.size()]) / 2);
  }
  path.closeSubpath();
  return path;
}

QPainterPath brushStroke(QPointF from, QPointF via, QPointF to, double width) {
  // A quadratic curve goes only halfway to its control point. Controls set `width` to each side of
  // `via` thus leave the middle `width` wide in all: for 6, each side bulges by 3.
  const QPointF across = polar(std::atan2(to.y() - from.y(), to.x() - from.x()) + kPi / 2, width);
  QPainterPath path(from);
  path.quadTo(via + across, to);
  path.quadTo(via - across, from);
  return path;
}

QPainterPath starShape(QPointF centre, double outer, double inner, int points) {
  QList<QPointF> corners;
  // Begins at the top and alternates between the two radii; five points make ten corners, 36
  // degrees apart.
  for (int i = 0; i < points * 2; ++i) corners << centre + polar(i * kPi / points - kPi / 2, i % 2 ? inner : outer);
  return polygon(corners);
}

// SplitMix64. The upper 53 bits are just what a double holds exactly, so the result can be 0 but
// stays below 1, which `pick` relies on to stay inside its array.
double Dice::next() {
  quint64 z = state_ += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return double((z ^ (z >> 31)) >> 11) / double(1ull << 53);
}

// Each whole number has a fixed value drawn from the seed, and the easing flattens the curve there
// so that neighbouring stretches join without a kink. At x = 2.25 the value of cell 3 weighs
// 0.0625 * 2.5, about 0.16.
double noise(double x, quint32 seed) {
  const auto at = [seed](double cell) { return Dice(quint64(seed) << 32 | quint32(int(cell))).next(); };
  const double cell = std::floor(x);
  const double part = x - cell;
  return std::lerp(at(cell), at(cell + 1), part * part * (3 - 2 * part));
}

// Frame 3 of 12 has the time 0.25. The dice start from the entry's seed in every frame, so things
// placed by chance stay put through an animation as long as the draws come in the same order.
Canvas::Canvas(QImage& image, const Art& art, int frame)
    : QPainter(&image),
      art(art),
      w(image.width()),
      h(image.height()),
      time(double(frame) / art.frames()),
      dice(art.seed()) {
  setRenderHints(Antialiasing | SmoothPixmapTransform);
}

QColor namedColor(const Art& art, const QColor& fallback) {
  static const QHash<QString, QColor> kNamed{
      {"red", kRed},        {"gold", kGold},    {"jade", kJade},      {"blue", kBlue},
      {"ink", kInk},        {"paper", kPaper},  {"wood", kWood},      {"white", kCream},
      {"black", 0x000000},  {"grey", 0x8d8a82}, {"gray", 0x8d8a82},   {"green", 0x4f9e45},
      {"yellow", 0xf2d24b}, {"pink", 0xe58aa0}, {"purple", 0x8a4fb0}, {"orange", 0xdd8128}};
  static const QStringList kQualities{"grey", "grey", "green", "blue", "purple", "orange", "red", "gold"};
  const QString name = art.option("color");
  if (name.isEmpty()) return fallback;
  bool isQuality = false;
  // A number is a quality and indexes the list above: 4 is purple, and 10 wraps round to 2, green.
  const uint quality = name.toUInt(&isQuality);
  if (isQuality) return kNamed[kQualities[quality % kQualities.size()]];
  // The table goes before Qt's own names, so `red` is kRed; anything else may be whatever QColor
  // can read, such as `#rrggbb`.
  const QColor color = kNamed.value(name, QColor(name));
  if (!color.isValid()) throw ContentError(art.where, "unknown colour `" + name + "`");
  return color;
}

State Canvas::state() const {
  static const QStringList kControls{"button", "round", "close", "arrow", "plus",
                                     "minus",  "help",  "back",  "tab",   "check"};
  static const QRegularExpression kDown("(^|[_-])(down|on|select|selected)$|(Down|Selected)$");
  static const QRegularExpression kDisabled("[dD]isabled?$");
  // A name's last number counts its frames, one for each state, padded with noughts or not: `ok2`, `ok02` and `ok002`
  // are pressed, `ok3`, `ok03` and `ok003` disabled; `level12` or `year2023` count something else.
  static const QRegularExpression kDigit(R"((?<!\d)0*[23]$)");
  // The option takes the place of the name and passes through the same patterns, so `down` as a
  // state and `ok_down` as a name both mean Down.
  const QString name = art.option("state", art.baseName());
  if (kDisabled.match(name).hasMatch()) return State::Disabled;
  if (kDown.match(name).hasMatch()) return State::Down;
  // The trailing number counts only for the kinds listed above, whereas the words tested before it
  // count for every kind.
  if (!kControls.contains(art.kind) || !kDigit.match(name).hasMatch()) return State::Normal;
  return name.endsWith('2') ? State::Down : State::Disabled;
}

double Canvas::direction(double fallback) const {
  static const QHash<QString, double> kAngles{{"right", 0}, {"down", 90}, {"left", 180}, {"up", 270}};
  // Once `dir` is given the name is not consulted: an unknown value gives the fallback.
  if (art.has("dir")) return kAngles.value(art.option("dir"), fallback);
  if (art.baseName().contains("left", Qt::CaseInsensitive)) return 180;
  return art.baseName().contains("right", Qt::CaseInsensitive) ? 0 : fallback;
}

void Canvas::useUnitSquare() {
  // On a picture of 200 by 80 one unit becomes 0.8 pixels. This adds to the current transform, so
  // a second call would shift and shrink again.
  translate(centre());
  scale(side() / 100, side() / 100);
}

void Canvas::shape(const QPainterPath& path, const QBrush& fill, const QColor& outlineColor, double width) {
  fillPath(path, fill);
  outline(path, outlineColor, width);
}

void Canvas::outline(const QPainterPath& path, const QBrush& color, double width) {
  strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::line(QPointF from, QPointF to, const QBrush& color, double width) {
  QPainterPath path(from);
  path.lineTo(to);
  outline(path, color, width);
}

void Canvas::glow(QPointF centre, double radiusX, double radiusY, const QColor& color) {
  // A round light of radius 1 that the scaling below stretches into an ellipse. Its last stop is
  // fully clear, which keeps the corners of the filled square from showing.
  QRadialGradient light({0, 0}, 1);
  const double alpha = color.alphaF();
  light.setStops({{0, color},
                  {0.35, withAlpha(color, alpha * 0.72)},
                  {0.7, withAlpha(color, alpha * 0.2)},
                  {1, withAlpha(color, 0)}});
  save();
  translate(centre);
  scale(radiusX, radiusY);
  fillRect(QRectF(-1, -1, 2, 2), light);
  restore();
}

void Canvas::grain(double strength) {
  save();
  resetTransform();
  // Leaves the alpha of the picture as it is, so fibres appear only where something has been
  // painted. The small image repeats as a tile, at its own pixel size because the transform is
  // reset.
  setCompositionMode(CompositionMode_SourceAtop);
  setOpacity(strength);
  fillRect(box(), QBrush(paperFibres()));
  restore();
}

void Canvas::multiplyAlpha(const QBrush& mask) {
  save();
  resetTransform();
  // A clip left by the painter would confine the mask to a part of the picture.
  setClipping(false);
  setOpacity(1);
  // Multiplies what is there by the mask's alpha; the mask's colour has no effect.
  setCompositionMode(CompositionMode_DestinationIn);
  fillRect(box(), mask);
  restore();
}

}  // namespace content
