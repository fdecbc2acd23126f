// The base of the cells of an SPageMovePanel3D.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/list/Records.h"

class SBasicPageRender3D : public CSprite3D, public RecordHolder3D {
 public:
  SBasicPageRender3D();

  // Runs when the cell's page first comes near, and for each later record. An override calls the base, then draws
  // `data`, which is empty in a filler cell.
  virtual void startRender() { isRender_ = true; }
  void setData(AnyRecord record) override;
  // Hides the cell while it lies outside the window, which is given in the sliding layer.
  void onParenMove(const Rect& window, double cellWidth);

  void setNull() { onlyId = kNoRecord; }
  bool isNull() const { return onlyId == kNoRecord; }

  int onlyId = 0;  // The record's key, which cells that take part in `dataUpdate` set.

 protected:
  // A tap.
  virtual void mouseClickFun(MouseEvent& touch) {}
  bool isRender() const { return isRender_; }
  // The layer in which the pages slide; null until the cell is rendered.
  Sprite* layerParent() const { return parent() ? parent()->parent() : nullptr; }

 private:
  static constexpr int kNoRecord = -999999;

  bool isRender_ = false;
  Point pressedAt_;
};
