/*
 * Letters captions and draws single symbols onto a Canvas. A caption is wrapped and shaped at one
 * fixed size, shrunk until it fits its box, then painted as an outline, and the box of each word
 * joins the canvas's `words`. A symbol becomes an emblem, else lettering, else a picture from the
 * emoji face, kept in a cache by symbol. Shaping and the cache share one mutex.
 */
#include "paint/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <mutex>

#include "formats/Atlas.h"
#include "paint/Emblems.h"
#include "source/SourceLine.h"

namespace content {
namespace {

// Text is shaped once at this size and scaled as an outline.
constexpr double kEm = 64;
// In shaping units: 64 * 1.12 = 71.68. A box 30 high thus holds one line at a scale of at most
// 0.4185, a size of about 26.8.
constexpr double kLineHeight = kEm * 1.12;

// Not recursive: a function that holds it must not call another that takes it. letter() may call
// itself because fitText has let go of it by the time it returns.
std::mutex fontMutex;

QFont brushFont() {
  QFont font(kBrushFamily);
  font.setPixelSize(int(kEm));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Fills lines greedily; `width` is in shaping units. A word wider than that still gets a line to
// itself, and it is fitText that shrinks it. An empty paragraph gives an empty line, which keeps
// its height.
QStringList wrap(const QString& text, double width, const QFontMetricsF& metrics) {
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QString line;
    for (const QString& word : paragraph.split(' ')) {
      if (!line.isEmpty() && metrics.horizontalAdvance(line + ' ' + word) > width) lines << std::exchange(line, {});
      line += (line.isEmpty() ? "" : " ") + word;
    }
    lines << line;
  }
  return lines;
}

struct Block {
  QPainterPath glyphs;  // Laid out in the box.
  // The em after shrinking, in the box's units; letter() derives its pen widths from it.
  double size = 0;
  std::vector<PaintedWord> words;  // Likewise.
};

Block fitText(const QString& text, const QRectF& box, const Lettering& style) {
  const std::lock_guard lock(fontMutex);
  const QFont font = brushFont();
  const QFontMetricsF metrics(font);
  QStringList lines;
  double scale = std::min(style.size / kEm, box.height() / kLineHeight);
  // A smaller scale makes the box wider in shaping units, so the text is wrapped anew on each pass
  // and may take fewer lines.
  for (;; scale *= 0.95) {
    lines = wrap(text, box.width() / scale, metrics);
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // The slack admits a single line that exactly fills the height, which rounding could otherwise
    // reject.
    if (widest * scale <= box.width() && lines.size() * kLineHeight * scale <= box.height() + 0.01) break;
  }
  QPainterPath glyphs;
  // Strokes that overlap within a glyph would leave holes under the odd-even rule.
  glyphs.setFillRule(Qt::WindingFill);
  double baseline = (box.height() / scale - lines.size() * kLineHeight) / 2 + kLineHeight * 0.8;
  // The share of a line's spare width that goes to its left.
  const double share = style.align & Qt::AlignLeft ? 0 : style.align & Qt::AlignRight ? 1 : 0.5;
  const QTransform place(scale, 0, 0, scale, box.x(), box.y());
  std::vector<PaintedWord> words;
  for (const QString& line : lines) {
    const double start = (box.width() / scale - metrics.horizontalAdvance(line)) * share;
    glyphs.addText(start, baseline, font, line);
    // Index of the word in the line, counting the space before it: in "ab cd" the second word
    // starts at 3, after "ab ".
    qsizetype from = 0;
    for (const QString& word : line.split(' ')) {
      if (!word.trimmed().isEmpty()) {
        QPainterPath ink;
        ink.addText(start + metrics.horizontalAdvance(line.left(from)), baseline, font, word);
        words.push_back({place.mapRect(ink.boundingRect()), int(word.toUcs4().size()), word});
      }
      from += word.size() + 1;
    }
    baseline += kLineHeight;
  }
  return {place.map(glyphs), kEm * scale, std::move(words)};
}

// Judged by the first code point alone. The two stars are lettered although they lie in the range;
// an empty string gives 0 and is no emoji.
bool isEmoji(const QString& symbol) {
  const char32_t first = symbol.toUcs4().value(0);
  return first >= 0x1f000 || (first >= 0x2300 && first < 0x2c00 && first != U'★' && first != U'☆');
}

QImage emojiPicture(const QString& symbol) {
  const std::lock_guard lock(fontMutex);
  static QHash<QString, QImage> pictures;
  QImage& picture = pictures[symbol];
  if (picture.isNull()) {
    QImage page(200, 200, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QFont font(kEmojiFamily);
    font.setPixelSize(109);  // The size of the face's own pictures.
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(kCream);
    painter.drawText(page.rect(), Qt::AlignCenter, symbol);
    // A wash of paper colour takes the gloss off.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(page.rect(), QColor(176, 132, 72, 44));
    painter.end();
    picture = page.copy(opaqueBounds(page));
  }
  return picture;
}

}  // namespace

void requireFonts() {
  for (const QString& family : {kBrushFamily, kEmojiFamily}) {
    if (!QFontDatabase::hasFamily(family)) throw ContentError("fonts", family + " is not installed");
  }
}

void Canvas::letter(const QString& text, const QRectF& box, const Lettering& style) {
  if (text.isEmpty() || box.width() < 1 || box.height() < 1) return;
  if (style.sideways) {
    // Laid out along the box's height, then turned a quarter clockwise; the words' boxes turn with it.
    save();
    translate(box.center());
    rotate(90);
    Lettering flat = style;
    // Otherwise the inner call would turn the box again without end.
    flat.sideways = false;
    letter(text, QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()), flat);
    restore();
    return;
  }
  const QString stacked = style.vertical ? text.split("", Qt::SkipEmptyParts).join('\n') : text;
  const Block block = fitText(stacked, box, style);
  // Painted first, so that the fill covers its inner half. The minimum of 2.2 holds below a size
  // of about 17.
  if (style.outline.alpha() > 0) outline(block.glyphs, style.outline, std::max(2.2, block.size * 0.13));
  const QBrush fill = downward(block.glyphs.boundingRect(), light(style.color, 0.12), shade(style.color, 0.08));
  fillPath(block.glyphs, fill);
  outline(block.glyphs, fill, block.size * 0.015);
  // From the canvas's current coordinates to the picture's pixels.
  for (const PaintedWord& word : block.words) words.push_back({transform().mapRect(word.box), word.letters, word.text});
}

void Canvas::symbol(const QString& symbol, const QRectF& box) {
  if (paintEmblem(*this, symbol, box)) return;
  if (!isEmoji(symbol)) {
    const size_t before = words.size();
    letter(symbol, box, {.color = light(kGold, 0.5)});
    words.resize(before);  // A sign, not a word.
    return;
  }
  // Measured in pixels and drawn with the transform reset, so the picture is scaled once.
  const QRectF target = transform().mapRect(box);
  const QImage picture = emojiPicture(symbol).scaled(target.size().toSize().expandedTo({1, 1}), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
  QImage silhouette = picture;
  {
    QPainter painter(&silhouette);
    // Replaces the colour but keeps the alpha, which leaves the shape in plain ink.
    painter.setCompositionMode(CompositionMode_SourceIn);
    painter.fillRect(silhouette.rect(), kInk);
  }
  const QPoint corner = (target.center() - QPointF(picture.width(), picture.height()) / 2).toPoint();
  const double rim = std::max(1.0, target.height() / 44);
  save();
  resetTransform();
  // Eight shifted copies form the rim; the picture then covers their middle.
  for (int i = 0; i < 8; ++i) drawImage(corner + polar(i * kTurn / 8, rim), silhouette);
  drawImage(corner, picture);
  restore();
}

}  // namespace content
