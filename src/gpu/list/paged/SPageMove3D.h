// One page of an SPageMovePanel3D. Its cells exist from the start, and are added and drawn by `startRender`.
#pragma once

#include "gpu/list/paged/SBasicPageRender3D.h"

struct PageLayout3D {
  int capacity() const { return columns * rows; }
  double pageWidth() const { return columns * cell.width; }

  int columns;
  int rows;
  Size cell;
};

class SPageMove3D : public CSprite3D {
 public:
  using Cells = std::vector<Ref<SBasicPageRender3D>>;

  // With `overlayNormal` later cells lie over earlier ones, else under them.
  SPageMove3D(Cells cells, const PageLayout3D& layout, bool overlayNormal);
  void dispose() override;

  void startRender();
  // Empties the record's cell, or else removes it and closes the gap. False when no cell shows the record.
  bool removeData(const AnyRecord& record, bool keepCell);
  const Cells& boxList() const { return cells_; }

 private:
  void placeCells();

  Cells cells_;
  PageLayout3D layout_;
  bool overlayNormal_;
  bool isRender_ = false;
};
