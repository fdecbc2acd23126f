// A gliding horizontal scroller.
#pragma once

#include "ui/scroll/GlideScroller.h"

class SHSimpleScroll : public GlideScroller {
 public:
  SHSimpleScroll(double visibleW, double visibleH, Ref<DisplayObject> content, double contentWidth = 0)
      : GlideScroller(Axis::horizontal(), {visibleW, visibleH}, std::move(content)) {
    updateContentWidth(contentWidth);
  }

  // Without `isSlow` it jumps to the location.
  void updateContentWidth(double width, double location = kStay, bool isSlow = true) {
    setContentLength(width, location, isSlow);
  }
};
