// The vertical drag scroller. No bar is drawn.
#pragma once

#include "gpu/list/scroll/DragScroller3D.h"

class CRVScrollBar3D : public DragScroller3D {
 public:
  CRVScrollBar3D(double x, double y, double maxWidth, double maxHeight, Ref<CSprite3D> content,
                 std::optional<Rect> clip = {})
      : DragScroller3D(Axis::Vertical, {x, y}, {maxWidth, maxHeight}, std::move(content), clip) {}

  double getDisplayObjectY() const { return offset(); }
  // Not held to the range.
  void setDisplayObjectY(double y, bool slide = false, Action onDone = {}) {
    slide ? slideTo(y, kSettleTime, std::move(onDone)) : jumpTo(y);
  }

  // The window's height, as far as the range goes; the clip stays.
  double maxHeight() const { return windowLength_; }
  void setMaxHeight(double height) { windowLength_ = height; }
};
