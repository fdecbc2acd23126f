// Pictures that are mostly words: titles, labels, seals, banners and digit strips.
#include "paint/Kinds.h"
#include "paint/Motifs.h"

namespace content {
namespace {

// `board=H` keeps the plate to the picture's top H pixels, and `words=` labels the figures set below it.
void title(Canvas& c) {
  const double height = std::min(c.art.number("board", c.h), c.h);
  const QRectF plate = inset({0, 0, c.w, height}, 3);
  const double tip = std::min(plate.height() * 0.5, plate.width() * 0.15);
  const double y = plate.center().y();
  QPainterPath path = rounded(plate.adjusted(tip * 0.7, 0, -tip * 0.7, 0), tip * 0.5);
  path = path.united(rounded({plate.left(), y - plate.height() * 0.26, plate.width(), plate.height() * 0.52}, tip));
  lacquer(c, path, c.color(shade(kRed, 0.3)), std::clamp(c.h / 24, 1.0, 2.4));
  for (const double x : {plate.left() + tip * 0.55, plate.right() - tip * 0.55})
    c.fillPath(starShape({x, y}, tip * 0.26, tip * 0.12, 4), kGold);
  c.letter(c.art.caption, plate.adjusted(tip * 1.1, height * 0.1, -tip * 1.1, -height * 0.1),
           {.color = light(kGold, 0.6), .size = c.art.number("size", 44)});
  figureWords(c);
}

void label(Canvas& c) {
  const QColor color = c.color(light(kGold, 0.55));
  const QString align = c.art.option("align");
  c.letter(c.art.caption, inset(c.box(), 1.5 + c.side() * 0.03),
           {.color = color,
            .outline = qGray(color.rgb()) < 95 ? withAlpha(kCream, 0.8) : kInk,
            .size = c.art.number("size", 200),
            .align = align == "left"    ? Qt::AlignLeft
                     : align == "right" ? Qt::AlignRight
                                        : Qt::AlignHCenter,
            .vertical = c.art.has("vertical")});
}

void stamp(Canvas& c, const QRectF& box, const QString& text, const QColor& color) {
  const double side = std::min(box.width(), box.height());
  c.fillPath(rounded(box, side * 0.14), color);
  c.outline(rounded(inset(box, side * 0.08), side * 0.08), withAlpha(kCream, 0.85), std::max(1.0, side * 0.03));
  c.letter(text, inset(box, side * 0.14), {.outline = Qt::transparent});
}

void seal(Canvas& c) {
  c.translate(c.centre());
  c.rotate(-6);
  c.translate(-c.centre());
  stamp(c, inset(c.box(), std::min(std::max(c.w, c.h) * 0.055, c.side() * 0.2)), c.art.caption, c.color(kRed));
  c.grain();
}

void logo(Canvas& c) {
  for (int i = 0; i < 60; ++i) {  // One sweep of a dry brush.
    const double y = c.dice.between(-0.22, 0.22);
    c.fillPath(brushStroke({c.w * c.dice.between(0, 0.14), c.h * (0.6 + y)}, {c.w / 2, c.h * (0.42 + y * 1.5)},
                           {c.w * c.dice.between(0.8, 1), c.h * (0.46 + y)}, c.h * c.dice.between(0.02, 0.12)),
               withAlpha(kInk, 0.6));
  }
  const double side = c.side() * 0.26;
  // The seal carries the name's initial: a mark that the readers of every language area read.
  stamp(c, {c.w * 0.96 - side, c.h * 0.92 - side, side, side}, c.art.caption.left(1), kRed);
  c.letter(c.art.caption, {c.w * 0.12, c.h * 0.18, c.w * 0.74, c.h * 0.62}, {.color = c.color(light(kGold, 0.4))});
}

void badge(Canvas& c) {
  lacquer(c, rounded(inset(c.box(), 2.5), c.side()), c.color(QColor(0xd43a2a)), std::clamp(c.side() / 24, 1.0, 2.0));
  c.letter(c.art.caption, inset(c.box(), c.side() * 0.17));
}

// A ribbon with notched ends. `clear` keeps that many pixels at its right end free of the caption, for a picture that
// the screen lays over them.
void ribbon(Canvas& c) {
  const QRectF b = inset(c.box(), 2.5);
  const double clear = c.art.number("clear", 0);
  const double notch = std::min(b.height() * 0.35, b.width() * 0.1);
  lacquer(c,
          polygon({b.topLeft(),
                   b.topRight(),
                   {b.right() - notch, c.h / 2},
                   b.bottomRight(),
                   b.bottomLeft(),
                   {b.left() + notch, c.h / 2}}),
          c.color(kRed), 1.3);
  c.letter(c.art.caption, b.adjusted(notch + 3, c.h * 0.08, -notch - 3 - clear, -c.h * 0.08));
}

void banner(Canvas& c) {
  const QRectF b = c.box().adjusted(c.w * 0.12, 5, -c.w * 0.12, -4);
  const double point = std::min(b.width() * 0.4, b.height() * 0.2);
  const QPointF sway(std::sin(c.time * kTurn) * c.w * 0.07, 0);
  lacquer(c,
          polygon({b.topLeft(), b.topRight(), b.bottomRight() - QPointF(0, point) + sway,
                   QPointF(c.w / 2, b.bottom()) + sway, b.bottomLeft() - QPointF(0, point) + sway}),
          c.color(kRed), 1.3);
  c.shape(rounded({1, 2, c.w - 2, 5}, 2), kWood, kInk, 1);
  const bool spelledDown = c.art.has("vertical") || (c.h > c.w * 2 && !c.art.caption.contains(' '));
  c.letter(c.art.caption, b.adjusted(3, 6, -3, -point), {.vertical = spelledDown});
}

void digits(Canvas& c) {
  const QString& characters = c.art.caption;
  const double cell = c.w / std::max<qsizetype>(1, characters.size());
  for (qsizetype i = 0; i < characters.size(); ++i) {
    if (characters[i] == '_') continue;
    const double width = characters.mid(i + 1, 1) == "_" ? cell * 2 : cell;
    // A line's box is taller than its digits, so it may overhang the cell.
    const QRectF box(i * cell + 1.5, -c.h * 0.08, width - 3, c.h * 1.16);
    c.setClipRect(QRectF(i * cell, 0, width, c.h));
    c.letter(characters.mid(i, 1), box, {.color = light(c.color(kGold), 0.25)});
  }
  c.words.clear();  // Cells that numbers are made of, each a text of its own where it shows.
}

const Family kFamily(3,
                     {{"title", {260, 56}, title},
                      {"label", {160, 32}, label},
                      {"logo", {420, 200}, logo},
                      {"seal", {72, 72}, seal},
                      {"badge", {32, 32}, badge},
                      {"ribbon", {200, 40}, ribbon},
                      {"banner", {50, 140}, banner},
                      {"digits", {22, 30}, digits}},
                     true);

}  // namespace
}  // namespace content
