#include "ui/scroll/RVScrollBar.h"

#include <algorithm>

#include "platform/display/Shape.h"

RVScrollBar::RVScrollBar(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content, bool fillGaps)
    : DragScroller(Axis::vertical(), {x, y}, {maxWidth, maxHeight}, content), fullHeight_(maxHeight) {
  if (fillGaps) {
    // The gaps of what the content holds now scroll with it, as part of its extent. A content filled later, or shorter
    // than the window, leaves the window empty in places: the window's own filler, beneath the content, takes those.
    content->addChildAt(make<Shape>(Rect(0, 0, content->width(), content->height()), 0, 0), 0);
    addChildAt(make<Shape>(Rect(0, 0, maxWidth, maxHeight), 0, 0), 0);
  }
  mask_ = add<Shape>(Rect(0, 0, maxWidth, maxHeight));
  content->setMask(mask_);
}

void RVScrollBar::setWindowHeight(double height) {
  height = std::clamp(height, 0.0, fullHeight_);
  setWindowLength(height);
  mask_->setScaleY(fullHeight_ > 0 ? height / fullHeight_ : 0);
  const double end = std::min(height - getDisplay()->height(), 0.0);
  if (getDisplay()->y() < end) slideTo(end);
}

void RVScrollBar::upDrag(double y) {
  if (y <= 0) slideTo(y);
}
