/*
 * Flattens the trees of art entries into a list of painted pictures, lays those out from left to
 * right in rows, and draws each with its name. Layout is a pass of its own because the sheet's
 * height is only known once the last picture has a cell; the drawing pass then reads pictures and
 * cells by the same index.
 */
#include "output/ContactSheet.h"

#include <QPainter>

#include "formats/Atlas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 8;
constexpr int kNameHeight = 14;
constexpr int kNarrowest = 60;
constexpr int kMostFrames = 6;

// Children are added before their parent. The filter is tested against the names of all ancestors
// joined by slashes, so a match in a parent's name also lets its descendants through.
void collect(const Art& art, const QString& parentPath, const QString& filter, std::vector<Region>& pictures) {
  const QString path = parentPath + '/' + art.name;
  for (const Art& child : art.children) collect(child, path, filter, pictures);
  if (art.role != Art::Role::Picture || !findKind(art.kind)->paint || !path.contains(filter)) return;
  const int shown = std::min(art.frames(), kMostFrames);
  for (int i = 0; i < shown; ++i) {
    // Spreads the shown frames evenly over the whole animation: of 20 frames it takes 0, 3, 6, 10,
    // 13 and 16.
    QImage picture = paintPicture(art, i * art.frames() / shown);
    // Two pictures of the greatest width, 884, still share a row: 8 + 884 + 8 + 884 is 1784.
    if (picture.width() > kWidth / 2 - kGap * 2)
      picture = picture.scaledToWidth(kWidth / 2 - kGap * 2, Qt::SmoothTransformation);
    pictures.push_back({art.baseName(), picture});
  }
}

}  // namespace

QImage drawContactSheet(const std::vector<Art>& entries, const QString& filter) {
  std::vector<Region> pictures;
  for (const Art& art : entries) collect(art, {}, filter, pictures);
  std::vector<QRect> cells;
  QPoint next(kGap, kGap);
  int bottom = kGap;
  for (const Region& region : pictures) {
    const QSize size(std::max(region.picture.width(), kNarrowest), region.picture.height() + kNameHeight);
    // `bottom` already lies a gap below the tallest cell so far, so a new row clears everything
    // above it.
    if (next.x() + size.width() > kWidth) next = {kGap, bottom};
    cells.emplace_back(next, size);
    bottom = std::max(bottom, next.y() + size.height() + kGap);
    next.rx() += size.width() + kGap;
  }
  QImage sheet(kWidth, bottom, QImage::Format_RGB32);
  sheet.fill(QColor(0x6f, 0x76, 0x72));
  QPainter painter(&sheet);
  QFont font;
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::white);
  for (size_t i = 0; i < pictures.size(); ++i) {
    painter.drawImage(cells[i].topLeft(), pictures[i].picture);
    painter.drawText(cells[i], Qt::AlignBottom, pictures[i].name);
  }
  painter.end();
  return sheet;
}

}  // namespace content
