// The horizontal drag scroller. No bar is drawn.
#pragma once

#include "gpu/list/scroll/DragScroller3D.h"

class CWScrollBar3D : public DragScroller3D {
 public:
  CWScrollBar3D(double x, double y, double maxWidth, double maxHeight, Ref<CSprite3D> content, const Rect& clip)
      : DragScroller3D(Axis::Horizontal, {x, y}, {maxWidth, maxHeight}, std::move(content), clip) {}

  double getDisplayObjectX() const { return offset(); }
  // These two are not held to the range.
  void setDisplayObjectX(double x, bool slide = false, Action onDone = {}) {
    slide ? slideTo(x, kSettleTime, std::move(onDone)) : jumpTo(x);
  }
  void aotuMove(double x) { slideTo(x); }

  // A hint that the row scrolls: it jumps to the right and slides back.
  void slip() {
    const double home = offset();
    jumpTo(home + kSlipWay);
    slideTo(home, kReturnTime);
  }

 private:
  static constexpr int kSlipWay = 300;
};
