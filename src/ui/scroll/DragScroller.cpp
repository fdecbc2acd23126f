/*
 * Lets the platform drag the content, then slides it on at release by the distance dragged. Along
 * the axis the content's place runs from 0 at the beginning down to window length minus content
 * length, and is only 0 when the content fits. press(), wheel() and release() kill a running slide
 * before they move the content themselves.
 */
#include "ui/scroll/DragScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/scroll/WheelScroll.h"

DragScroller::DragScroller(Axis axis, Point position, Size window, Ref<Sprite> content)
    : axis_(axis), windowLength_(axis.of(window)), content_(std::move(content)) {
  setPosition(position);
  addChild(content_);
  setDraggable(true);
  ScrollAxes::declare(*this, {.across = axis.isHorizontal(), .down = !axis.isHorizontal()});
  WheelScroll::follow(*this, [this](double distance) { return wheel(distance); });
}

void DragScroller::update() { tween(content_, 0.3s, axis_.to(0)); }

void DragScroller::moveUpdateDrag(double position, double length) {
  // In a window of 300, an item at 500 of length 80 gives -280, so it shows from 220 to 300.
  slideTo(position <= windowLength_ ? 0 : windowLength_ - position - length);
}

void DragScroller::setDraggable(bool draggable) {
  draggable_ = draggable;
  presses_ = draggable ? on(Mouse::kDown, [this] { press(); }) : Handle();
}

void DragScroller::slideTo(double position, Action onArrival) {
  tween(content_, 0.5s, axis_.to(position), {.onComplete = std::move(onArrival)});
}

void DragScroller::press() {
  press_.begin(*this, {}, [this] { release(); });
  pressedAt_ = axis_.of(Stage::get().designPointer());
  Tween::kill(content_);
  const double length = axis_.lengthOf(*content_);
  // The limits reach from -length to +length, so the content can be pulled past both ends until
  // release() brings it back.
  content_->startDrag(axis_.rect(-length, 2 * length));
}

// A turn of the wheel moves the content as far, at once, and no further than a drag would leave it.
bool DragScroller::wheel(double distance) {
  if (!draggable_ || press_.active()) return false;
  const double end = std::min(windowLength_ - axis_.lengthOf(*content_), 0.0);
  const double now = axis_.of(content_->position());
  const double to = std::trunc(std::clamp(now + distance, end, 0.0));
  if (to == now) return false;
  Tween::kill(content_);
  content_->setPosition(content_->position() + axis_.point(to - now));
  return true;
}

void DragScroller::release() {
  // CWScrollBar::onMouseUp() also calls release() directly, so the tracker is ended here.
  press_.end();
  content_->stopDrag();
  Tween::kill(content_);
  const double end = std::min(windowLength_ - axis_.lengthOf(*content_), 0.0);
  const double now = axis_.of(content_->position());
  // Content pulled past an end gets no glide and only springs back. Otherwise, at -100 after a
  // drag of -60, it slides to -160 if the range reaches that far.
  const double glide = now > 0 || now < end ? 0 : axis_.of(Stage::get().designPointer()) - pressedAt_;
  slideTo(std::trunc(std::clamp(now + glide, end, 0.0)));
}
