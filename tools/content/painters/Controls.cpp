// Buttons, tabs, check boxes and bars.
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// Down means held for the controls that call press, but chosen for a tab, ticked for a check box
// and gold for a dot, which read the state themselves and do not sink.
bool isDown(const Canvas& c) { return c.state() == State::Down; }

// Sinks and darkens a pressed control.
QColor press(Canvas& c, const QColor& color) {
  if (!isDown(c)) return color;
  // The shift stays on the canvas, so what the caller draws afterwards, caption and symbol
  // included, sinks with the body. A second call for the same picture would sink it again.
  c.translate(0, 1);
  return shade(color, 0.28);
}

void button(Canvas& c) {
  // The bottom edge keeps 4 pixels free instead of 2.5, so the body still ends inside the picture
  // after sinking by one.
  const QRectF body = c.box().adjusted(2.5, 2.5, -2.5, -4);
  const double radius = std::min(c.side() * 0.22, 12.0);
  lacquer(c, rounded(body, radius), press(c, c.color(kRed)), std::clamp(c.side() / 24, 1.0, 2.2));
  // Below 36 there is no inner line. At 36 the radius is 7.92, which leaves 4.92 for the line's
  // corners.
  if (c.side() >= 36) c.outline(rounded(inset(body, 4), radius - 3), withAlpha(kGold, 0.35), 1);
  const double margin = std::min(c.side() * 0.18, 12.0);
  if (c.art.has("symbol")) c.symbol(c.art.option("symbol"), inset(body, margin * 0.7));
  c.letter(c.art.caption, body.adjusted(margin, margin * 0.4, -margin, -margin * 0.4),
           {.size = c.art.number("size", std::clamp(c.h * 0.48, 16.0, 34.0)),
            .vertical = c.art.has("vertical"),
            .sideways = c.art.has("sideways")});
}

// Leaves the canvas on the unit square.
void disc(Canvas& c, const QColor& fallback) {
  // press has to come before the change to the unit square, so that the control sinks by one pixel
  // and not by one unit.
  const QColor color = press(c, c.color(fallback));
  c.useUnitSquare();
  lacquer(c, circle({0, -1.5}, 42), color, 4.5);
  c.translate(0, -1.5);
}

void engrave(Canvas& c, std::initializer_list<QList<QPointF>> strokes) {
  QPainterPath path;
  for (const QList<QPointF>& stroke : strokes) path.addPolygon(stroke);
  // The whole path gets its ink before the cream, so crossing strokes merge without an ink edge
  // between them. Widths of 15 and 9 leave 3 units of ink on either side.
  c.outline(path, kInk, 15);
  c.outline(path, kCream, 9);
}

void roundButton(Canvas& c) {
  disc(c, kRed);
  if (!c.art.has("symbol")) return c.letter(c.art.caption, {-34, -26, 68, 52});
  // Beneath its symbol the caption takes the picture's whole width, where the picture is wider than its disc. A caption
  // of two lines takes the disc's lower half, with the symbol smaller above it.
  const double half = 46 + (c.w - c.side()) * 50 / c.side();
  const bool twoLines = c.art.caption.contains('\n');
  c.symbol(c.art.option("symbol"), twoLines ? QRectF(-19, -40, 38, 38) : QRectF(-27, -27, 54, 54));
  // With a width of 96 and a side of 64, half is 46 + 32 * 50 / 64 = 71.
  c.letter(c.art.caption, twoLines ? QRectF(-half, 0, 2 * half, 46) : QRectF(-half, 18, 2 * half, 28));
}

void close(Canvas& c) {
  disc(c, kRed);
  engrave(c, {{{-16, -16}, {16, 16}}, {{16, -16}, {-16, 16}}});
}

void back(Canvas& c) {
  disc(c, kRed);
  engrave(c, {{{-3, -18}, {-21, 0}, {-3, 18}}, {{-20, 0}, {21, 0}}});
}

void plus(Canvas& c) {
  disc(c, kJade);
  engrave(c, {{{-20, 0}, {20, 0}}, {{0, -20}, {0, 20}}});
}

void minus(Canvas& c) {
  disc(c, kJade);
  engrave(c, {{{-20, 0}, {20, 0}}});
}

void help(Canvas& c) {
  disc(c, kJade);
  c.letter("?", {-36, -38, 72, 76});
}

void arrow(Canvas& c) {
  const QColor color = press(c, c.color(QColor(0xd9982f)));
  // The last call acts on the points first: the arrow is turned inside a square of -1..1 and only
  // then stretched to the picture. At 44 by 56 the scales are 18 and 24, so the tip lies 16.2 from
  // the centre when it points right and 21.6 when it points down.
  const QTransform place =
      QTransform().translate(c.w / 2, c.h / 2).scale(c.w / 2 - 4, c.h / 2 - 4).rotate(c.direction(0));
  lacquer(c, place.map(polygon({{0.9, 0}, {-0.8, -0.95}, {-0.4, 0}, {-0.8, 0.95}})), color,
          std::clamp(c.side() / 26, 1.0, 2.0));
}

void tab(Canvas& c) {
  const bool chosen = isDown(c);
  // The body runs 12 pixels past the lower edge, more than its corner radius of 11, so the picture
  // cuts off the bottom corners and the tab ends straight.
  const QRectF body = c.box().adjusted(2, chosen ? 2 : 5, -2, 12);
  lacquer(c, rounded(body, 11), chosen ? c.color(kRed) : light(kWood, 0.08), chosen ? 2 : 1.2);
  c.letter(c.art.caption, {8, body.top() + 3, c.w - 16, c.h - body.top() - 5},
           {.color = chosen ? kCream : shade(kPaper, 0.1),
            .size = c.art.number("size", 24),
            .vertical = c.art.has("vertical"),
            .sideways = c.art.has("sideways")});
}

void check(Canvas& c) {
  const bool labelled = !c.art.caption.isEmpty();
  c.letter(c.art.caption, c.box().adjusted(c.h + 2, 2, -2, -2), {.size = 22, .align = Qt::AlignLeft});
  // The box is drawn around the picture's middle, so beside a caption it has to move to the square
  // at the left end: 200 by 40 shifts it by -80, from 100 to 20.
  if (labelled) c.translate((c.h - c.w) / 2, 0);
  c.useUnitSquare();
  c.outline(rounded({-38, -38, 76, 76}, 14), kInk, 13);
  c.shape(rounded({-38, -38, 76, 76}, 14), kCream, shade(kGold, 0.2), 7);
  QPainterPath mark;
  mark.addPolygon(QList<QPointF>{{-22, 0}, {-5, 20}, {30, -28}});
  if (isDown(c)) c.outline(mark, c.color(kRed), 14);
}

void dot(Canvas& c) {
  const QColor color = c.color(isDown(c) ? kGold : light(kInk, 0.35));
  c.shape(circle(c.centre(), c.side() / 2 - 1.5), downward(c.box(), light(color, 0.4), shade(color, 0.15)), kInk, 1.3);
}

void bar(Canvas& c) {
  const QColor color = c.color(QColor(0x4fae62));
  // The shading runs across the shorter side, so an upright bar is lit along its left edge.
  const QPointF across = c.w >= c.h ? QPointF(0, c.h) : QPointF(c.w, 0);
  c.fillPath(rounded(c.box(), std::min(c.side() / 2, 6.0)),
             gradient({}, across,
                      {{0, light(color, 0.2)}, {0.25, light(color, 0.5)}, {0.55, color}, {1, shade(color, 0.35)}}));
}

// `top=` keeps that many pixels clear above the band, for what a screen sets over the bar's upper edge.
void track(Canvas& c) {
  // However large `top` is, one pixel of band remains.
  const QRectF band = c.box().adjusted(0, std::clamp(c.art.number("top", 0), 0.0, c.h - 1), 0, 0);
  c.shape(rounded(inset(band, 0.8), std::min({band.width() / 2, band.height() / 2, 8.0})),
          withAlpha(c.color(kInk), 0.9), shade(kGold, 0.25), 1.5);
}

void knob(Canvas& c) { lacquer(c, rounded(inset(c.box(), 2), c.side()), press(c, c.color(kJade)), 1.3); }

const Family kFamily(7,
                     {{"button", {120, 52}, button},
                      {"round", {64, 64}, roundButton},
                      {"close", {56, 56}, close},
                      {"back", {72, 72}, back},
                      {"plus", {44, 44}, plus},
                      {"minus", {44, 44}, minus},
                      {"help", {56, 56}, help},
                      {"arrow", {44, 56}, arrow},
                      {"tab", {130, 50}, tab},
                      {"check", {40, 40}, check},
                      {"dot", {16, 16}, dot},
                      {"bar", {200, 16}, bar},
                      {"track", {204, 20}, track},
                      {"knob", {28, 28}, knob}},
                     true);

}  // namespace
}  // namespace content
