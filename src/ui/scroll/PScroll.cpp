/*
 * Masks the content to a window, lets it be dragged along one axis and tweens it back to where it
 * belongs. Content that fits settles at its home position; longer content is kept between window
 * length minus content length and 0. While it is dragged or slides, the frame listener in
 * movement_ calls announce(), which culls a PScrollContainer and then informs the subclass.
 * Whatever picks a new target after construction calls measure() first, so that a container's size
 * is up to date.
 */
#include "ui/scroll/PScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/scroll/WheelScroll.h"

PScroll::PScroll(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content,
                 Arg<DisplayObject> mouseObject, Home home, Axis axis)
    : window_(maxWidth, maxHeight),
      content_(std::move(content)),
      container_(content_.as<PScrollContainer>()),
      home_(home),
      axis_(axis) {
  setPosition(x, y);
  addChild(content_, homePosition(content_->position()));
  if (container_) container_->cull();
  windowMask_ = add<Shape>(Rect(0, 0, maxWidth, maxHeight));
  content_->setMask(windowMask_);
  addMouseObject(mouseObject ? mouseObject.get() : content_.get());
  ScrollAxes::declare(*this, {.across = axis.isHorizontal(), .down = !axis.isHorizontal()});
  WheelScroll::follow(*this, [this](double distance) { return wheel(distance); });
}

void PScroll::addMouseObject(Arg<DisplayObject> object) {
  listen(*object, Mouse::kDown, [this] { press(); });
}

Point PScroll::homePosition(Point from) const {
  // Negative when the content outgrows the window: 300 in a window of 200 gives -100, which lines
  // up the far edges.
  const Point spare(window_.width - content_->width(), window_.height - content_->height());
  // The comparison relies on the order of Home, where the forms that centre only smaller content
  // come last.
  if (home_ == AUTO_CENTER || (home_ >= AUTO_TOP_CENTER && axis_.of(spare) > 0)) {
    from = from + axis_.point(axis_.of(spare) / 2 - axis_.of(from));
  } else if (home_ == AUTO_TOP || home_ == AUTO_TOP_CENTER) {
    from.y = 0;
  } else if (home_ == AUTO_LEFT || home_ == AUTO_LEFT_CENTER) {
    from.x = 0;
  } else if (home_ == AUTO_BOTTOM || home_ == AUTO_BOTTOM_CENTER) {
    from.y = spare.y;
  } else {
    from.x = spare.x;
  }
  return {std::trunc(from.x), std::trunc(from.y)};
}

Point PScroll::rangePosition(Point from) const {
  const double end = axis_.of(window_) - axis_.lengthOf(*content_);
  // With content of 500 in a window of 200 the end is -300, so 40 becomes 0 and -350 becomes -300.
  const double along = end >= 0 ? axis_.of(homePosition(from)) : std::clamp(axis_.of(from), end, 0.0);
  return from + axis_.point(along - axis_.of(from));
}

void PScroll::measure() {
  if (container_) container_->creatWidthHeight();
}

void PScroll::update() {
  measure();
  slide(homePosition(content_->position()), 0.3s);
}

void PScroll::autoMove() {
  measure();
  slide(rangePosition(content_->position()), 0.5s);
}

void PScroll::scrollTo(double offsetX, double offsetY) {
  measure();
  // The content moves opposite to the offset, hence the minus signs. autoMove() measures again on
  // arrival and corrects the place if the size has changed meanwhile.
  slide(rangePosition({-offsetX, -offsetY}), 0.5s, [this] { autoMove(); });
}

void PScroll::setMaxWidthHeight(double width, double height) {
  window_ = {width, height};
  windowMask_->graphics().clear().fillRect({0, 0, width, height}, 0);
  if (container_) container_->setShowWidthHeight(width, height);
  autoMove();
}

void PScroll::slide(Point target, Duration time, Action then) {
  Tween::kill(content_);
  watchMovement();
  tween(content_, time, {.x = target.x, .y = target.y}, {.onComplete = [this, then = std::move(then)] {
          // The listener stops before `then` runs, because `then` may start another slide with a
          // listener of its own. The extra announce() reports the final position.
          movement_.cancel();
          announce();
          if (then) then();
        }});
}

void PScroll::watchMovement() {
  movement_ = onFrame([this] { announce(); });
}

void PScroll::announce() {
  if (container_) container_->cull();
  moved();
}

// A turn of the wheel moves the content as far, at once, within the range that a drag springs back into.
bool PScroll::wheel(double distance) {
  measure();
  const Point from = content_->position();
  const Point to = rangePosition(from + axis_.point(distance));
  if (std::trunc(axis_.of(to)) == std::trunc(axis_.of(from))) return false;
  Tween::kill(content_);
  // The killed slide can no longer stop its frame listener, so that is done here.
  movement_.cancel();
  content_->setPosition(to);
  announce();
  return true;
}

void PScroll::press() {
  Tween::kill(content_);
  const double length = axis_.lengthOf(*content_);
  // Keeps only the coordinate across the axis: content at (30, -120) in a vertical scroll gives
  // (30, 0).
  const Point across = content_->position() - axis_.point(axis_.of(content_->position()));
  // Along the axis the limits run from -length to the window's length, so the content can be
  // pulled fully out at either end. The translation holds the other coordinate where it is.
  const Rect limits = axis_.rect(-length, length + axis_.of(window_)).translated(across);
  container_ ? container_->startDragMouse(limits) : content_->startDrag(limits);
  watchMovement();
  press_.begin(*this, {}, [this] {
    container_ ? container_->stopDragMouse() : content_->stopDrag();
    autoMove();
  });
}
