/*
 * Holds a cell's record, draws it again when it changes after the first render, and passes touches
 * that travelled little on as taps.
 */
#include "gpu/list/paged/SBasicPageRender3D.h"

SBasicPageRender3D::SBasicPageRender3D() {
  on(Touch::kBegan, [this](MouseEvent& touch) { pressedAt_ = touch.design; });
  on(Touch::kEnded, [this](MouseEvent& touch) {
    if (Tap::shortOf(touch.design.x - pressedAt_.x)) mouseClickFun(touch);
  });
}

void SBasicPageRender3D::setData(AnyRecord record) {
  RecordHolder3D::setData(std::move(record));
  if (!data()) setNull();
  // Until its page comes near, the cell only stores the record; the first `startRender` draws it.
  if (isRender_) startRender();
}

void SBasicPageRender3D::onParenMove(const Rect& window, double cellWidth) {
  if (!parent()) return;
  const double pageX = parent()->x();
  const double left = pageX + x();
  setVisible(left >= window.x ? pageX <= window.right() : left + cellWidth >= window.x);
}
