// A gliding vertical scroller, with a position indicator just right of its window.
#pragma once

#include "ui/scroll/GlideScroller.h"

class Shape;

class SVSimpleScroll : public GlideScroller {
 public:
  SVSimpleScroll(double visibleW, double visibleH, Ref<DisplayObject> content, double contentHeight = 0,
                 bool showScrollBar = false);

  // Without `isSlow` it jumps to the location.
  void updateContentHeight(double height, double location = kStay, bool isSlow = true);
  // Also returns to the top.
  void setBottomOffsetY(double offset);
  // From 0 at the top to 1 at the bottom; 0 when the content fits.
  double getLocationPer() const;
  // The same for where the content will come to rest.
  double getTargetPer() const;

 private:
  void moved(bool atRest) override;

  const bool showScrollBar_;
  Ref<Shape> indicator_;
};
