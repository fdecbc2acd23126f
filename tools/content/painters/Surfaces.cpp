// Boxes that other things lie on. Ornament stays near the corners, so that they stretch as nine slices.
#include <algorithm>

#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

bool isDark(const QColor& color) { return qGray(color.rgb()) < 140; }

void caption(Canvas& c, const QColor& ground, const QRectF& box) {
  const Lettering style{.color = isDark(ground) ? kCream : shade(kWood, 0.3),
                        .outline = Qt::transparent,
                        .size = c.art.number("size", 24)};
  c.letter(c.art.caption, box, style);
}

void caption(Canvas& c, const QColor& ground) { caption(c, ground, inset(c.box(), c.side() * 0.12)); }

// Paper that darkens towards its edges.
void sheetOfPaper(Canvas& c, const QRectF& box, const QColor& color, double radius) {
  const QPainterPath path = rounded(box, radius);
  c.fillPath(path, color);
  const double reach = std::min(16.0, c.side() / 6);
  for (int i = 1; i <= 8; ++i) {
    const double width = reach * i / 8;
    c.outline(rounded(inset(box, width / 2), radius), withAlpha(QColor(0x9a6a30), 0.035), width);
  }
  c.outline(path, withAlpha(shade(color, 0.6), 0.8), 1.2);
}

void woodenFrame(Canvas& c, const QColor& wood) {
  const double width = std::clamp(c.side() / 12, 2.0, 10.0);
  const QPainterPath middle = rounded(inset(c.box(), width / 2 + 1), width * 0.7);
  c.outline(middle, kInk, width + 2);
  c.outline(middle, wood, width);
  c.outline(rounded(inset(c.box(), 2.5), width), light(wood, 0.22), 1);
  c.outline(rounded(inset(c.box(), width + 0.5), 2), kGold, 1.4);
  // `frets=0` leaves the corner marks out where a screen writes a line from one end of the frame to the other.
  if (c.side() >= 60 && c.art.number("frets", 1) > 0)
    cornerFrets(c, inset(c.box(), width + 4), width * 1.3, withAlpha(shade(kGold, 0.3), 0.85));
}

void panel(Canvas& c) {
  const QColor color = c.color(kPaper);
  sheetOfPaper(c, inset(c.box(), 3), color, 5);
  // `hills=0` leaves the hills out of a panel painted large only so that nine slices stretch it little.
  if (c.w >= 400 && c.h >= 300 && c.art.number("hills", 1) > 0) {
    c.setClipRect(inset(c.box(), 10));
    mountains(c, c.h, std::min(c.h * 0.36, 200.0), mix(color, QColor(0x5a7a70), 0.17), color, 0.1);
    c.setClipping(false);
  }
  woodenFrame(c, kWood);
  c.grain(0.7);
  c.letter(c.art.caption, {30, 16, c.w - 60, 38}, {.color = shade(kRed, 0.3), .outline = Qt::transparent, .size = 28});
}

void paper(Canvas& c) {
  const QColor color = c.color(light(kPaper, 0.3));
  sheetOfPaper(c, inset(c.box(), 1), color, 6);
  c.grain(0.7);
  caption(c, color);
  figureWords(c);
}

void dark(Canvas& c) {
  const QColor color = c.art.has("color") ? shade(c.color({}), 0.45) : kInk;
  // `opaque` for a box that holds a list or buttons of its own: what lies behind shows through no word of it.
  const double body = c.art.has("opaque") ? 1 : 0.96;
  c.shape(rounded(inset(c.box(), 1), 7), withAlpha(color, body), withAlpha(shade(kGold, 0.2), 0.9), 1.4);
  if (c.side() >= 70) cornerFrets(c, inset(c.box(), 6), 8, withAlpha(kGold, 0.55));
  caption(c, color);
}

void scroll(Canvas& c) {
  const bool upright = c.h > c.w;
  const double length = upright ? c.h : c.w;
  const double across = upright ? c.w : c.h;
  const double rod = std::clamp(across / 7, 5.0, 24.0);
  if (upright) c.setTransform({0, 1, 1, 0, 0, 0});
  const QRectF silk(rod / 2, rod * 0.6, length - rod, across - rod * 1.2);
  c.shape(rounded(silk, 0), mix(c.color(kJade), kPaper, 0.4));
  sheetOfPaper(c, silk.adjusted(rod * 0.7, rod * 0.35, -rod * 0.7, -rod * 0.35), light(kPaper, 0.3), 0);
  for (const double x : {1.0, length - rod - 1}) {
    c.shape(rounded({x + rod * 0.2, 1, rod * 0.6, across - 2}, 3), kGold, kInk, 1.2);
    c.shape(rounded({x, rod * 0.45, rod, across - rod * 0.9}, 3),
            gradient({x, 0}, {x + rod, 0}, {{0, kWood}, {0.35, light(kWood, 0.3)}, {1, shade(kWood, 0.4)}}));
  }
  c.resetTransform();
  c.grain(0.7);
  // The text lies on the paper between the rollers, which a tenth of the side left its ends under.
  const double margin = c.side() * 0.12, pastRollers = rod * 1.2 + 6;
  const QRectF text = upright ? c.box().adjusted(margin, pastRollers, -margin, -pastRollers)
                              : c.box().adjusted(pastRollers, margin, -pastRollers, -margin);
  caption(c, kPaper, text);
}

// Where the corner frets of a page end, from its edge.
constexpr double kPastFrets = 10 + 14 + 4;

void page(Canvas& c) {
  sheetOfPaper(c, inset(c.box(), 1), light(kPaper, 0.3), 4);
  mountains(c, c.h - 2, c.h * 0.3, mix(kPaper, kJade, 0.2), kPaper, 0.1);
  cornerFrets(c, inset(c.box(), 10), 14, withAlpha(kWood, 0.6));
  c.grain(0.7);
  // The text starts right of the corner frets, which a small page's tenth of its side left it over.
  const double margin = c.side() * 0.1;
  const QRectF text = c.box().adjusted(std::max(margin, kPastFrets), margin, -std::max(margin, kPastFrets), -margin);
  c.letter(c.art.caption, text,
           {.color = kInk, .outline = Qt::transparent, .size = c.art.number("size", 26), .align = Qt::AlignLeft});
}

void card(Canvas& c) {
  const QColor color = c.color(kWood);
  c.fillPath(rounded(inset(c.box(), 3), 6), downward(c.box(), mix(kPaper, color, 0.45), kPaper));
  c.glow({c.w / 2, c.h * 0.42}, c.w * 0.45, c.h * 0.35, withAlpha(kCream, 0.7));
  woodenFrame(c, shade(color, 0.15));
  c.grain(0.7);
  caption(c, kPaper);
}

void quality(Canvas& c) {
  const QColor color = c.color(shade(kGold, 0.25));
  const double width = std::clamp(c.side() / 20, 2.0, 5.5);
  const QPainterPath path = rounded(inset(c.box(), width / 2 + 1.5), width * 1.5);
  c.outline(path, kInk, width + 2);
  c.outline(path, downward(c.box(), light(color, 0.35), shade(color, 0.1)), width);
  c.outline(path, withAlpha(kCream, 0.45), 0.9);
}

void slot(Canvas& c) {
  const QColor color = c.color(light(kWood, 0.15));
  c.fillPath(rounded(inset(c.box(), 3), 7), shade(color, 0.62));
  c.glow(c.centre(), c.w * 0.48, c.h * 0.48, withAlpha(color, 0.55));
  quality(c);
  caption(c, kInk);
}

void input(Canvas& c) {
  const QColor color = c.color(QColor(0xfbf5e4));
  c.shape(rounded(inset(c.box(), 1), 6), downward({0, 0, c.w, 8}, shade(color, 0.22), color), kWood, 1.6);
  caption(c, color);
}

// A panel with labelled wells. The caption's first line is its title, and each further one the label of a row.
void form(Canvas& c) {
  const QStringList lines = c.art.caption.split('\n');
  sheetOfPaper(c, inset(c.box(), 3), kPaper, 5);
  woodenFrame(c, kWood);
  c.grain(0.7);
  c.letter(lines[0], {30, 24, c.w - 60, 44}, {.color = shade(kRed, 0.3), .outline = Qt::transparent, .size = 34});
  for (int row = 1; row < lines.size(); ++row) {
    const double top = 8 + row * 76;
    c.letter(lines[row], {24, top, 134, 52},
             {.color = kInk, .outline = Qt::transparent, .size = 26, .align = Qt::AlignRight});
    c.shape(rounded({170, top, c.w - 204, 52}, 6), QColor(0xfbf5e4), kWood, 1.6);
  }
}

// A sheet with the caption's lines as labels in two columns, each with room for a value at its right.
void legend(Canvas& c) {
  const QStringList labels = c.art.caption.split('\n');
  const int rows = (labels.size() + 1) / 2;
  const double pitch = (c.h - 16) / rows;
  sheetOfPaper(c, inset(c.box(), 1), light(kPaper, 0.3), 4);
  for (int i = 0; i < labels.size(); ++i) {
    c.letter(labels[i], {10 + i / rows * c.w / 2, 8 + i % rows * pitch, c.w / 5, pitch},
             {.color = kInk, .outline = Qt::transparent, .size = 20, .align = Qt::AlignLeft});
  }
}

// One well with its label at the left, `label` pixels wide.
void field(Canvas& c) {
  const double label = c.art.number("label", 78);
  c.shape(rounded(inset(c.box(), 1), 9), withAlpha(kWood, 0.95), kGold, 1.6);
  c.letter(c.art.caption, {8, 6, label, c.h - 12}, {.size = 24});
  c.shape(rounded({label + 12, 6, c.w - label - 20, c.h - 12}, 6), c.color(kInk), shade(kGold, 0.4), 1);
}

void bubble(Canvas& c) {
  const double tail = std::min(12.0, c.h / 5);
  const QPainterPath body = rounded(inset(c.box(), 1.5).adjusted(0, 0, 0, -tail), 12);
  const QPainterPath tip =
      polygon({{tail * 1.5, c.h - tail - 4}, {tail * 1.1, c.h - 1.5}, {tail * 2.7, c.h - tail - 4}});
  c.shape(body.united(tip), c.color(kCream), kWood, 1.8);
  c.letter(c.art.caption, inset(body.boundingRect(), tail * 0.6),
           {.color = kInk, .outline = Qt::transparent, .size = 22});
}

// Over `fade` of the length at each end, the picture fades out.
void fadeEnds(Canvas& c) {
  const QPointF end = c.w >= c.h ? QPointF(c.w, 0) : QPointF(0, c.h);
  const double fade = std::clamp(c.art.number("fade", 0.18), 0.01, 0.5);
  c.multiplyAlpha(
      gradient({}, end, {{0, Qt::transparent}, {fade, Qt::black}, {1 - fade, Qt::black}, {1, Qt::transparent}}));
}

// `align=left` sets the caption at the left end, out of the way of figures that a screen centres on the strip.
void strip(Canvas& c) {
  const QColor color = c.color(kInk);
  c.fillRect(c.box(), withAlpha(color, 0.8));
  c.outline(rounded(c.w >= c.h ? c.box().adjusted(-2, 1, 2, -1) : c.box().adjusted(1, -2, -1, 2), 0),
            withAlpha(kGold, 0.7), 1);
  fadeEnds(c);
  if (c.art.option("align") != "left") return caption(c, color);
  const double inset = c.side() * 0.12;
  c.letter(c.art.caption, {c.w * 0.1, inset, c.w * 0.25, c.h - 2 * inset},
           {.color = kCream, .outline = Qt::transparent, .size = c.art.number("size", 24), .align = Qt::AlignLeft});
}

void rule(Canvas& c) {
  const double half = std::min(c.side() / 2, 1.5);
  c.fillRect(c.w >= c.h ? QRectF(0, c.h / 2 - half, c.w, half * 2) : QRectF(c.w / 2 - half, 0, half * 2, c.h),
             c.color(light(kWood, 0.2)));
  fadeEnds(c);
}

// Darkest along one edge, fading towards `dir`.
void edgeShade(Canvas& c) {
  const bool fadesUpward = c.art.option("dir") == "up";
  c.fillRect(c.box(),
             downward(c.box(), withAlpha(kInk, fadesUpward ? 0 : 0.85), withAlpha(kInk, fadesUpward ? 0.85 : 0)));
}

const Family kFamily(
    4, {{"panel", {400, 300}, panel},
        {"paper", {200, 120}, paper},
        {"dark", {120, 120}, dark},
        {"frame", {200, 200}, [](Canvas& c) { woodenFrame(c, c.color(kWood)); }},
        {"scroll", {400, 200}, scroll},
        {"page", {700, 440}, page},
        {"card", {170, 230}, card},
        {"slot", {90, 90}, slot},
        {"quality", {90, 90}, quality},
        {"input", {240, 44}, input},
        {"form", {660, 346}, form},
        {"legend", {370, 160}, legend},
        {"field", {290, 52}, field},
        {"bubble", {200, 100}, bubble},
        {"strip", {300, 36}, strip},
        {"line", {300, 4}, rule},
        {"shadow", {110, 30}, [](Canvas& c) { c.glow(c.centre(), c.w / 2, c.h / 2, withAlpha(kInk, 0.6)); }},
        {"shade", {256, 105}, edgeShade},
        {"fill", {16, 16}, [](Canvas& c) { c.fillRect(c.box(), c.color(kInk)); }},
        {"blank", {2, 2}, [](Canvas&) {}}});

}  // namespace
}  // namespace content
