/*
 * Turns a press, drag and release into a slide of the content, whose offset is 0 at the start and
 * negative further on. `fun_down` hands the content to the pointer and waits for the release on
 * the stage; `onMouseUp` then slides it to `releaseTarget`.
 */
#include "gpu/list/scroll/DragScroller3D.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "ui/scroll/ScrollAxes.h"

DragScroller3D::DragScroller3D(Axis axis, Point position, Size window, Ref<CSprite3D> content, std::optional<Rect> clip)
    : axis_(axis), window_(window), content_(addChild(std::move(content))) {
  windowLength_ = along({window.width, window.height});
  setPosition(position);
  setClipRect(clip);
  on(Touch::kBegan, [this] { fun_down(); });
  ScrollAxes::declare(*this, {.across = axis == Axis::Horizontal, .down = axis == Axis::Vertical});
}

void DragScroller3D::onMouseUp() {
  release_.cancel();
  content_->stopDrag();
  slideTo(windowLength_ >= contentLength() ? 0 : releaseTarget());
}

void DragScroller3D::moveUpdateDrag(double place, double length) {
  slideTo(place <= windowLength_ ? 0 : windowLength_ - place - length);
}

void DragScroller3D::update() { slideTo(0, kReturnTime); }

void DragScroller3D::fun_down() {
  release_ = listen(Stage::get(), Stage::kPointerReleased, [this] { onMouseUp(); });
  pressedAt_ = Stage::get().designPointer();
  Tween::kill(content_);
  const double reach = contentLength();
  // The content may go its full length either way; the other axis has no room to move.
  content_->startDrag(axis_ == Axis::Vertical ? Rect(0, -reach, 0, 2 * reach) : Rect(-reach, 0, 2 * reach, 0));
}

// With a window of 400 and content of 1000, `end` is -600. A drag of -150 that stops at -200 adds
// its travel again and aims at -350; outside the range nothing is added and the clamp brings it
// back.
double DragScroller3D::releaseTarget() const {
  const double end = std::min(windowLength_ - contentLength(), 0.0);
  const bool inRange = offset() >= end && offset() <= 0;
  return std::clamp(offset() + (inRange ? pointerTravel() : 0), end, 0.0);
}

double DragScroller3D::pointerTravel() const { return along(Stage::get().designPointer() - pressedAt_); }

void DragScroller3D::jumpTo(double offset) {
  Tween::kill(content_);
  axis_ == Axis::Vertical ? content_->setY(offset) : content_->setX(offset);
}

void DragScroller3D::slideTo(double offset, Duration time, Action onDone) {
  tween(content_, time, axis_ == Axis::Vertical ? TweenProps{.y = offset} : TweenProps{.x = offset},
        {.onComplete = std::move(onDone)});
}
