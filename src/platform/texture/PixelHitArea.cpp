/*
 * Samples the picture's alpha once, on construction, into a grid stored row by row. Lookups read
 * only that grid, so later changes to the picture do not reach it.
 */
#include "platform/texture/PixelHitArea.h"

#include <algorithm>
#include <cmath>

#include "platform/texture/Texture.h"

namespace {

constexpr double kMostCells = 2048;  // Along one side.

int cellsAlong(double length, double sampling) {
  const double cells = std::ceil(length * sampling);
  // A length of 95 at 0.1 gives 9.5, so 10 cells. At least one cell is kept, so a lookup has
  // something to index.
  return cells > 1 ? static_cast<int>(std::min(cells, kMostCells)) : 1;
}

}  // namespace

PixelHitArea::PixelHitArea(const Texture& picture, double sampling)
    : bounds_(0, 0, picture.width(), picture.height()),
      columns_(cellsAlong(width(), sampling)),
      rows_(cellsAlong(height(), sampling)) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      // Samples the middle of each cell: with 95 units in 10 columns, the first at 4.75.
      alphas_.push_back(picture.alphaAt({(column + 0.5) * width() / columns_, (row + 0.5) * height() / rows_}));
    }
  }
}

int PixelHitArea::alphaAt(Point point) const {
  if (!bounds_.contains(point)) return 0;
  // Keeps a point at the far edge from landing one column too far.
  const int column = std::min(static_cast<int>(point.x / width() * columns_), columns_ - 1);
  const int row = std::min(static_cast<int>(point.y / height() * rows_), rows_ - 1);
  return alphas_[row * columns_ + column];
}
