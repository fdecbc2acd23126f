// What a painter draws on: a picture, its entry, a seeded random source and the strokes of the ink-and-paper look.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

#include "source/Art.h"

namespace content {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTurn = 2 * kPi;

inline constexpr QColor kInk{0x2b, 0x21, 0x1c};
inline constexpr QColor kPaper{0xf1, 0xe3, 0xc2};
inline constexpr QColor kCream{0xff, 0xf4, 0xd8};
inline constexpr QColor kWood{0x63, 0x3b, 0x24};
inline constexpr QColor kGold{0xe3, 0xb6, 0x55};
inline constexpr QColor kRed{0xb0, 0x32, 0x27};
inline constexpr QColor kJade{0x3b, 0x8c, 0x72};
inline constexpr QColor kBlue{0x3a, 0x72, 0xb0};

// The entry's `color` option.
QColor namedColor(const Art& art, const QColor& fallback);
QColor mix(const QColor& from, const QColor& to, double part);
QColor withAlpha(QColor color, double alpha);
inline QColor light(const QColor& color, double part) { return mix(color, kCream, part); }
inline QColor shade(const QColor& color, double part) { return mix(color, QColor(0x18, 0x0e, 0x0c), part); }

QLinearGradient gradient(QPointF from, QPointF to, const QGradientStops& stops);
QLinearGradient downward(const QRectF& box, const QColor& top, const QColor& bottom);
inline QRectF inset(const QRectF& box, double by) { return box.adjusted(by, by, -by, -by); }
inline QPointF polar(double angle, double length) { return {std::cos(angle) * length, std::sin(angle) * length}; }

QPainterPath rounded(const QRectF& box, double radius);
QPainterPath oval(QPointF centre, double radiusX, double radiusY);
inline QPainterPath circle(QPointF centre, double radius) { return oval(centre, radius, radius); }
QPainterPath polygon(const QList<QPointF>& points);
// A closed curve through the midpoints of the polygon's edges; a point given twice makes a corner.
QPainterPath blob(const QList<QPointF>& points);
// A brush stroke that bends towards `via`, `width` wide in its middle and pointed at both ends.
QPainterPath brushStroke(QPointF from, QPointF via, QPointF to, double width);
QPainterPath starShape(QPointF centre, double outer, double inner, int points);

// The same numbers on every machine.
class Dice {
 public:
  explicit Dice(quint64 seed) : state_(seed) {}
  double next();
  double between(double low, double high) { return low + (high - low) * next(); }
  int below(int count) { return int(next() * count); }
  template <class T, size_t N>
  const T& pick(const T (&choices)[N]) {
    return choices[below(int(N))];
  }

 private:
  quint64 state_;
};

// Smooth noise in 0..1, with features about one unit apart.
double noise(double x, quint32 seed);

enum class State { Normal, Down, Disabled };

// A word that `letter` drew: the box of its ink in the picture's pixels, how many letters it has, and the word.
struct PaintedWord {
  QRectF box;
  int letters = 0;
  QString text = {};
};

struct Lettering {
  QColor color = kCream;
  QColor outline = kInk;  // Transparent for none.
  double size = 200;      // The largest size; the text shrinks to fit its box.
  Qt::Alignment align = Qt::AlignHCenter;
  bool vertical = false;
  bool sideways = false;  // Along the long side of a tall box, turned to read downwards.
};

class Canvas : public QPainter {
 public:
  Canvas(QImage& image, const Art& art, int frame);

  const Art& art;
  const double w;
  const double h;
  const double time;  // 0 at the first frame, short of 1 at the last.
  Dice dice;
  // What `letter` has drawn so far, word by word; symbols are none.
  std::vector<PaintedWord> words;

  QRectF box() const { return {0, 0, w, h}; }
  QPointF centre() const { return {w / 2, h / 2}; }
  double side() const { return std::min(w, h); }
  QColor color(const QColor& fallback) const { return namedColor(art, fallback); }
  State state() const;
  // The `dir` option, or a direction in the name, in degrees from the right.
  double direction(double fallback) const;

  // Makes the largest centred square span -50..50 on both axes.
  void useUnitSquare();
  void shape(const QPainterPath& path, const QBrush& fill, const QColor& outline = kInk, double width = 1.5);
  void outline(const QPainterPath& path, const QBrush& color, double width);
  void line(QPointF from, QPointF to, const QBrush& color, double width);
  void glow(QPointF centre, double radiusX, double radiusY, const QColor& color);
  // Paper fibres over whatever is painted so far.
  void grain(double strength = 1);
  void multiplyAlpha(const QBrush& mask);

  void letter(const QString& text, const QRectF& box, const Lettering& style = {});
  // An emoji or a character.
  void symbol(const QString& symbol, const QRectF& box);
};

}  // namespace content
