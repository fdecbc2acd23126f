// The horizontal twin of RVScrollBar. It clips nothing.
#pragma once

#include "ui/scroll/DragScroller.h"

class CWScrollBar : public DragScroller {
 public:
  CWScrollBar(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content);

  void setOpenDrag(bool open) { setDraggable(open); }
  void aotuMove(double x) { slideTo(x); }
  // Slides the content in from the right, as a hint that it moves.
  void slip();
  int getDisplayObjectX() const { return static_cast<int>(getDisplay()->x()); }
  void setDisplayObjectX(double x, bool isTween = false, Action onArrival = {});
  // Ends a drag as a release does.
  void onMouseUp() { release(); }
};
