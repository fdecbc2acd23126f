// Lets the player drag a large map, of either layer, by pressing anywhere on that layer. The map eases towards the
// finger and flies on after the release.
#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "ui/scroll/PressTracker.h"

class SEaseDrag : public Object {
 public:
  // `bound` limits the object's position; without a width the controller stays inert. `onUpdate` runs after every
  // eased frame, `onRelease` at every release.
  SEaseDrag(Arg<DisplayObject> object, const Rect& bound, Action onUpdate = {}, std::optional<Point> startPoint = {},
            Action onRelease = {});

  // From now on this scroll rectangle moves, and not the object.
  void setRect(const Rect& rect);
  // A forced move ignores presses until it has arrived.
  void locationTo(double x, double y, bool isForceLocate = false);
  void setMouse(bool enabled);
  // Where the object comes to rest when nothing else moves it.
  Point destination() const { return target_; }

 private:
  Point position() const;
  void press();
  void fling();
  void startEasing();
  void ease();

  const Weak<DisplayObject> object_;
  const Rect bound_;
  const Action onUpdate_;
  const Action onRelease_;
  bool scrolls_ = false;
  bool forced_ = false;
  Point target_;
  Point grip_;
  Point lastPointer_;
  Point speed_;
  UniqueHandle presses_;
  PressTracker press_;
  UniqueHandle easing_;
};
