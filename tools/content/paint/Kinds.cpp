#include "paint/Kinds.h"

#include <map>

#include "paint/Canvas.h"

namespace content {
namespace {

std::map<QString, Kind>& registry() {
  static std::map<QString, Kind> kinds;
  return kinds;
}

void turnGrey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      const int grey = (qGray(row[x]) * 3 + alpha * 6 / 10) / 4;
      row[x] = qRgba(grey, grey, grey, alpha);
    }
  }
}

// Copies side by side then meet without a seam: each edge meets its own mirror image.
void mirrorRightHalf(QImage& image) {
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width / 2; ++x) row[width - 1 - x] = row[x];
  }
}

}  // namespace

Family::Family(int version, std::initializer_list<Kind> kinds, bool keepsWords) {
  for (const Kind& kind : kinds) {
    const auto [added, isNew] = registry().emplace(kind.name, kind);
    if (!isNew) qFatal("The art kind %s is registered twice", qPrintable(kind.name));
    added->second.version = version;
    added->second.keepsWords = keepsWords;
  }
}

const Kind* findKind(const QString& name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : &found->second;
}

QImage paintPicture(const Art& art, int frame, std::vector<PaintedWord>* words) {
  QSize size = art.size;
  if (art.kind == "digits") size.rwidth() *= std::max(1, int(art.caption.size()));  // The size is that of one cell.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  bool grey = art.has("grey");
  const Kind* kind = findKind(art.kind);
  {
    Canvas canvas(image, art, frame);
    kind->paint(canvas);
    // A kind that keeps no words keeps those of a picture whose caption is read where it shows, as a card's.
    if (words && (kind->keepsWords || art.has("words"))) {
      for (PaintedWord word : canvas.words) {
        if (art.has("flip")) word.box.moveLeft(size.width() - word.box.right());
        words->push_back(word);
      }
    }
    grey |= canvas.state() == State::Disabled;
    if (art.has("alpha")) canvas.multiplyAlpha(withAlpha(Qt::black, art.number("alpha", 1)));
  }
  if (grey) turnGrey(image);
  if (art.has("tile")) mirrorRightHalf(image);
  return art.has("flip") ? image.mirrored(true, false) : image;
}

}  // namespace content
