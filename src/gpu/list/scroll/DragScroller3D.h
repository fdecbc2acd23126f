// Scrolls its content along one axis by dragging. At the release the content travels the way of the drag once more,
// and comes to rest within its range.
#pragma once

#include "gpu/base/CSprite3D.h"

class DragScroller3D : public CSprite3D {
 public:
  const Ref<CSprite3D>& getDisplay() const { return content_; }

  // Ends a drag.
  virtual void onMouseUp();
  // Slides so that a child at that place and of that length ends at the window's far edge; to the start for a child
  // that begins within the first window.
  void moveUpdateDrag(double place, double length);
  // Slides back to the start.
  void update();
  // A press anywhere in the window drags, also where the content leaves it empty.
  bool contentContains(Point local) const override { return Rect(0, 0, window_.width, window_.height).contains(local); }

 protected:
  enum class Axis { Horizontal, Vertical };

  static constexpr Duration kSettleTime = 500ms;
  static constexpr Duration kReturnTime = 300ms;

  DragScroller3D(Axis axis, Point position, Size window, Ref<CSprite3D> content, std::optional<Rect> clip);

  // The press.
  virtual void fun_down();
  // Where a release now would bring the content.
  virtual double releaseTarget() const;
  // Along the axis, since the press.
  double pointerTravel() const;
  double offset() const { return along(content_->position()); }
  void jumpTo(double offset);
  void slideTo(double offset, Duration time = kSettleTime, Action onDone = {});

  double windowLength_;

 private:
  double along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
  double contentLength() const { return along({content_->width(), content_->height()}); }

  Axis axis_;
  Size window_;
  Ref<CSprite3D> content_;
  Point pressedAt_;
  UniqueHandle release_;
};
