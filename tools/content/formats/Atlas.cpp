/*
 * Paints art into named regions and packs regions into one transparent sheet with an XML entry for
 * each. `packAtlas` first turns or trims each picture, then lays them out by height, and at last
 * draws and describes them by name. Each `Placed` carries its own position, so the second sorting
 * does not disturb the layout.
 */
#include "formats/Atlas.h"

#include <QPainter>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

#include "paint/Kinds.h"

namespace content {
namespace {

constexpr int kGap = 2;

// A region as it is stored. `frame` is the size before turning or trimming, `offset` the place of
// the trimmed part within it, and `at` the place on the sheet.
struct Placed {
  Region region;
  QSize frame;
  QPoint offset;
  QPoint at;
};

Placed prepare(Region region) {
  Placed placed{{}, region.picture.size(), {}, {}};
  // Turning wins over trimming: a turned region keeps its border and gets no frame attributes.
  if (region.turned) {
    region.trimmed = false;
    region.picture = region.picture.transformed(QTransform().rotate(90));
  } else if (region.trimmed) {
    const QRect bounds = opaqueBounds(region.picture);
    placed.offset = bounds.topLeft();
    region.picture = region.picture.copy(bounds);
  }
  placed.region = std::move(region);
  return placed;
}

// Lays the pictures on shelves, tallest first, and gives the size of the sheet.
QSize arrange(std::vector<Placed>& all) {
  // The first picture of a shelf is its tallest. A stable sort keeps pictures of equal height in
  // the order given.
  std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
    return a.region.picture.height() > b.region.picture.height();
  });
  double area = 0;
  int width = 0;
  for (const Placed& placed : all) {
    area += (placed.region.picture.width() + kGap) * (placed.region.picture.height() + kGap);
    width = std::max(width, placed.region.picture.width());
  }
  // Never narrower than the widest picture, so one at the start of a shelf fits. Four pictures of
  // 30x30 have an area of 4 * 32 * 32 = 4096, which gives a width of 73: two stand on each shelf,
  // the second shelf starts at y = 32, and the sheet is 62x62.
  width = std::max(width, int(std::sqrt(area) * 1.15));
  // Without pictures the sheet is still one pixel.
  QRect used(0, 0, 1, 1);
  QPoint next;
  for (Placed& placed : all) {
    const QSize size = placed.region.picture.size();
    if (next.x() + size.width() > width) next = {0, used.height() + kGap};
    placed.at = next;
    used |= QRect(next, size);
    next.rx() += size.width() + kGap;
  }
  return used.size();
}

void describe(QXmlStreamWriter& xml, const Placed& placed) {
  const auto number = [&xml](const char* name, int value) { xml.writeAttribute(name, QString::number(value)); };
  xml.writeEmptyElement("SubTexture");
  xml.writeAttribute("name", placed.region.name);
  number("x", placed.at.x());
  number("y", placed.at.y());
  number("width", placed.region.picture.width());
  number("height", placed.region.picture.height());
  if (placed.region.turned) xml.writeAttribute("rotated", "true");
  // Word boxes refer to the picture before trimming or turning, so they are cut to `frame`.
  if (const QString words = describeWords(placed.region.words, placed.frame); !words.isEmpty())
    xml.writeAttribute("words", words);
  if (!placed.region.trimmed) return;
  // The offsets are negative: a 100x80 picture whose opaque part starts at (10, 5) gets frameX
  // -10, frameY -5, frameWidth 100 and frameHeight 80.
  number("frameX", -placed.offset.x());
  number("frameY", -placed.offset.y());
  number("frameWidth", placed.frame.width());
  number("frameHeight", placed.frame.height());
}

}  // namespace

QString describeWords(const std::vector<PaintedWord>& words, QSize picture) {
  QStringList described;
  for (const PaintedWord& word : words) {
    const QRect box = word.box.toAlignedRect().intersected(QRect(QPoint(), picture));
    if (box.isEmpty() || word.letters <= 0) continue;
    QString each =
        QString("%1,%2,%3,%4,%5").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(word.letters);
    // Cut by the picture's edge, the word no longer reads as itself.
    if (!word.text.isEmpty() && box == word.box.toAlignedRect())
      each += ',' + QString::fromLatin1(QUrl::toPercentEncoding(word.text));
    described << each;
  }
  return described.join(' ');
}

// Narrows each row from both ends to its pixels that are not fully transparent and unites the
// rows. The rows are read as `QRgb`, so the image must have 32 bits a pixel.
QRect opaqueBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = 0;
    int right = image.width() - 1;
    while (left <= right && qAlpha(row[left]) == 0) ++left;
    while (left <= right && qAlpha(row[right]) == 0) --right;
    if (left <= right) bounds |= QRect(left, y, right - left + 1, 1);
  }
  return bounds.isEmpty() ? QRect(0, 0, 1, 1) : bounds;
}

std::vector<Region> paintRegions(const Art& art) {
  std::vector<PaintedWord> words;
  if (!art.has("frames")) {
    QImage picture = paintPicture(art, 0, &words);
    return {{art.name, std::move(picture), art.has("trim"), art.has("turned"), std::move(words)}};
  }
  std::vector<Region> regions;
  for (int frame = 0; frame < art.frames(); ++frame) {
    // Numbers start at 1: frame 0 of "run" becomes "run0001".
    const QString name = art.name + QString::number(frame + 1).rightJustified(4, '0');
    QImage picture = paintPicture(art, frame, &words);
    // The exchange leaves `words` empty for the next frame.
    regions.push_back({name, std::move(picture), true, art.has("turned"), std::exchange(words, {})});
  }
  return regions;
}

Atlas packAtlas(std::vector<Region> regions) {
  std::vector<Placed> all;
  for (Region& region : regions) all.push_back(prepare(std::move(region)));
  // `arrange` also sets the positions, so it must run before anything is drawn.
  Atlas atlas{QImage(arrange(all), QImage::Format_ARGB32_Premultiplied), {}};
  atlas.sheet.fill(Qt::transparent);
  std::sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) { return a.region.name < b.region.name; });

  QPainter painter(&atlas.sheet);
  QXmlStreamWriter xml(&atlas.xml);
  xml.setAutoFormatting(true);
  xml.writeStartElement("TextureAtlas");
  for (const Placed& placed : all) {
    painter.drawImage(placed.at, placed.region.picture);
    describe(xml, placed);
  }
  xml.writeEndDocument();
  // The painter must let go of the sheet before it is returned.
  painter.end();
  return atlas;
}

}  // namespace content
