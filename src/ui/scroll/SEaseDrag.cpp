/*
 * Moves an object, or its scroll rectangle, towards a target within the bound. A press records the
 * grip, each pointer move sets a new target, and the release throws the target further; `ease`
 * then closes the distance frame by frame and stops itself on arrival. `locationTo` uses the same
 * easing, and a forced one blocks new presses until `ease` clears the flag.
 */
#include "ui/scroll/SEaseDrag.h"

#include <cmath>

#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr double kEaseShare = 0.25;
constexpr double kFlingSeconds = 0.75;

}  // namespace

SEaseDrag::SEaseDrag(Arg<DisplayObject> object, const Rect& bound, Action onUpdate, std::optional<Point> startPoint,
                     Action onRelease)
    : object_(bound.width > 0 ? object.get() : nullptr),
      bound_(bound),
      onUpdate_(std::move(onUpdate)),
      onRelease_(std::move(onRelease)) {
  if (!object_) return;
  ScrollAxes::declare(*object, {.across = bound.width > 0, .down = bound.height > 0});
  target_ = startPoint.value_or(object_->position());
  if (startPoint) startEasing();
  setMouse(true);
}

void SEaseDrag::setRect(const Rect& rect) {
  scrolls_ = true;
  if (object_) object_->setScrollRect(rect);
}

void SEaseDrag::locationTo(double x, double y, bool isForceLocate) {
  forced_ = isForceLocate;
  target_ = bound_.clamp({x, y});
  startEasing();
}

void SEaseDrag::setMouse(bool enabled) {
  if (!enabled) return presses_.cancel();
  presses_ = listen(Stage::get(), Stage::kPointerPressed, [this] {
    const DisplayObject& pressed = Stage::get().targetAt(Stage::get().pointer());
    // An object on the GPU layer takes only presses that reach the bare stage or that layer; any
    // other object takes those and the rest.
    const bool reachedGpuLayer = &pressed == &Stage::get() || pressed.onGpuLayer();
    if (object_ && !forced_ && (reachedGpuLayer || !object_->onGpuLayer())) press();
  });
}

// A scroll rectangle moves against the content, so a corner at (30, 40) reads as position (-30,
// -40).
Point SEaseDrag::position() const { return scrolls_ ? object_->scrollRect()->topLeft() * -1 : object_->position(); }

void SEaseDrag::press() {
  lastPointer_ = Stage::get().designPointer();
  grip_ = lastPointer_ - position();
  // Catches a map still gliding: its target becomes the place where it is now.
  target_ = bound_.clamp(position());
  speed_ = {};
  press_.begin(
      *this,
      [this] {
        const Point pointer = Stage::get().designPointer();
        speed_ = pointer - std::exchange(lastPointer_, pointer);
        target_ = bound_.clamp(pointer - grip_);
        startEasing();
      },
      [this] { fling(); });
}

void SEaseDrag::fling() {
  // At 60 frames a second the last pointer step counts 45 times, so 4 pixels throw the target 180
  // further, up to the bound.
  target_ = bound_.clamp(target_ + speed_ * (Loop::frameRate() * kFlingSeconds));
  if (onRelease_) onRelease_();
}

void SEaseDrag::startEasing() {
  if (!easing_.active()) easing_ = onFrame([this] { ease(); });
}

void SEaseDrag::ease() {
  if (!object_) return easing_.cancel();
  // A quarter of the remaining way: from 0 to 100 it reaches 25, then 43.75. Within a pixel on
  // both axes it snaps, as quarters alone would not arrive.
  Point next = position() + (target_ - position()) * kEaseShare;
  if (std::abs(target_.x - next.x) <= 1 && std::abs(target_.y - next.y) <= 1) {
    next = target_;
    forced_ = false;
    easing_.cancel();
  }
  if (scrolls_) {
    const Size size = object_->scrollRect()->size();
    object_->setScrollRect(Rect(-next.x, -next.y, size.width, size.height));
  } else {
    object_->setPosition(next);
  }
  if (onUpdate_) onUpdate_();
}
