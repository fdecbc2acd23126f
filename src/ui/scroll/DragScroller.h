// Content that follows the finger along one axis, glides on by the distance dragged, and springs back into range.
// The base of RVScrollBar and CWScrollBar.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/scroll/Axis.h"
#include "ui/scroll/PressTracker.h"

class DragScroller : public RUIComponent {
 public:
  const Ref<Sprite>& getDisplay() const { return content_; }
  // Slides back to the beginning.
  void update();
  // Slides so that an item at `position` of that `length` ends at the window's end, or to the beginning when it starts
  // within the first window.
  void moveUpdateDrag(double position, double length);

 protected:
  DragScroller(Axis axis, Point position, Size window, Ref<Sprite> content);

  void setDraggable(bool draggable);
  // The window's new length; the content keeps its place until the next drag brings it into range.
  void setWindowLength(double length) { windowLength_ = length; }
  void slideTo(double position, Action onArrival = {});
  void release();

 private:
  void press();
  bool wheel(double distance);

  const Axis axis_;
  bool draggable_ = false;
  double windowLength_;
  const Ref<Sprite> content_;
  double pressedAt_ = 0;
  UniqueHandle presses_;
  PressTracker press_;
};
