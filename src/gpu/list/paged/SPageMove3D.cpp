/*
 * Lays the cells of one page out in a grid from the start, but adds them to the display only at
 * the first `startRender`, so that pages far away cost no drawing.
 */
#include "gpu/list/paged/SPageMove3D.h"

#include <algorithm>

namespace {

constexpr int kOverlap = 4;  // Of neighbouring cells.
constexpr int kMargin = 2;

}  // namespace

SPageMove3D::SPageMove3D(Cells cells, const PageLayout3D& layout, bool overlayNormal)
    : cells_(std::move(cells)), layout_(layout), overlayNormal_(overlayNormal) {
  placeCells();
}

void SPageMove3D::dispose() {
  // Cells that were not rendered have no parent that would discard them, so the page does it for
  // all.
  for (const auto& cell : std::exchange(cells_, {})) cell->discard();
  CSprite3D::dispose();
}

void SPageMove3D::startRender() {
  // The panel calls this each time the page comes near; only the first call adds and draws the
  // cells.
  if (std::exchange(isRender_, true)) return;
  for (const auto& cell : cells_) {
    addChildAt(cell, overlayNormal_ ? numChildren() : 0);
    cell->startRender();
  }
}

bool SPageMove3D::removeData(const AnyRecord& record, bool keepCell) {
  const auto found = std::ranges::find_if(cells_, [&](const auto& cell) { return cell->data() == record; });
  if (found == cells_.end()) return false;
  if (keepCell) {
    (*found)->setData(nullptr);
  } else {
    (*found)->discard();
    cells_.erase(found);
    // Places follow from the index, so each cell behind the gap moves up by one.
    placeCells();
  }
  return true;
}

void SPageMove3D::placeCells() {
  for (int i = 0; i < std::ssize(cells_); ++i) {
    const int column = i % layout_.columns;
    const int row = i / layout_.columns;
    // With cells 200 wide the columns start at 2, 198 and 394.
    cells_[i]->setPosition(column * (layout_.cell.width - kOverlap) + kMargin,
                           row * (layout_.cell.height - kOverlap) + kMargin);
  }
}
