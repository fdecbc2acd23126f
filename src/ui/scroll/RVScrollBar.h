// The common vertical scroller: a window over content whose height is measured whenever it is needed.
#pragma once

#include "ui/scroll/DragScroller.h"

class Shape;

class RVScrollBar : public DragScroller {
 public:
  // `fillGaps` lets presses anywhere in the window start a drag too, between the children or below the last.
  RVScrollBar(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content, bool fillGaps = false);

  // For up and down buttons: both slide the content to `y`, unless that is above 0.
  void upDrag(double y);
  void downDrag(double y) { upDrag(y); }
  int getDisplayObjectY() const { return static_cast<int>(getDisplay()->y()); }
  void setDisplayObjectY(double y) { getDisplay()->setY(y); }
  // Shortens or lengthens the window from its top, up to the height it was made with, as a strip that slides partly
  // below the screen's foot shows less; the content slides back into the new range.
  void setWindowHeight(double height);

 private:
  Ref<Shape> mask_;
  double fullHeight_;
};
