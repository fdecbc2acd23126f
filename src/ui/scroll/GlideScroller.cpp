/*
 * Scrolls by moving a scroll rectangle over the content, with position_ growing from 0 towards
 * range() less endOffset_. A press cancels the glide and follows the pointer, and the release
 * picks a target for glideTo() to approach frame by frame. Position changes go through scrollTo(),
 * which reports moved(false); a finished glide or a wheel turn reports moved(true).
 */
#include "ui/scroll/GlideScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/scroll/WheelScroll.h"

namespace {

constexpr double kFlingSeconds = 0.5;
constexpr double kGlideDivisor = 5;

}  // namespace

GlideScroller::GlideScroller(Axis axis, Size window, Ref<DisplayObject> content)
    : window_(window), axis_(axis), content_(std::move(content)) {
  graphics().fillRect({0, 0, window.width, window.height}, 0, 0);
  addChild(content_);
  // During construction moved() resolves to this class's empty version, so a subclass does not
  // hear of this call.
  scrollTo(0);
  on(Mouse::kDown, [this] { press(); });
  ScrollAxes::declare(*this, {.across = axis.isHorizontal(), .down = !axis.isHorizontal()});
  WheelScroll::follow(*this, [this](double distance) { return wheel(distance); });
}

double GlideScroller::range() const { return std::max(contentLength_ - axis_.of(window_), 0.0); }

void GlideScroller::setContentLength(double length, double location, bool isSlow) {
  contentLength_ = length;
  const double end = range() - endOffset_;
  double target = target_;
  if (location == kStart) target = 0;
  if (location == kEnd) target = end;
  // If the length drops so that the end falls from 500 to 200, a target of 450 becomes 200.
  if (location == kStay) target = std::min(target, end);
  if (location > 0) target = std::min(location, end);
  // Without isSlow the content jumps to the target, and the glide that follows only reports the
  // rest.
  scrollTo(isSlow ? position_ : target);
  glideTo(target);
}

void GlideScroller::scrollTo(double position) {
  position_ = position;
  content_->setScrollRect(axis_.rect(position, axis_.of(window_), axis_.across(window_)));
  moved(false);
}

// The horizontal form measures its flings in design pixels, the vertical one in device pixels.
double GlideScroller::speedSample() const {
  return axis_.isHorizontal() ? Stage::get().designPointer().x : Stage::get().pointer().y;
}

void GlideScroller::press() {
  glide_.cancel();
  lastPointer_ = axis_.of(Stage::get().pointer());
  lastSample_ = speedSample();
  speed_ = target_ = 0;
  moved(false);
  press_.begin(
      *this, [this] { follow(); },
      [this] {
        // The speed is in pixels per frame: at 60 frames a second, -10 from position 100 aims for
        // 100 + 10 * 30 = 400.
        const double flung = position_ - speed_ * kFlingSeconds * Loop::frameRate();
        glideTo(flung < 0 ? 0 : std::min(flung, range() - endOffset_));
      });
}

void GlideScroller::follow() {
  const double pointer = axis_.of(Stage::get().pointer());
  speed_ = std::trunc(speedSample() - std::exchange(lastSample_, speedSample()));
  // There is no clamping here, so the finger can pull the content past either end.
  scrollTo(position_ + std::exchange(lastPointer_, pointer) - pointer);
}

// A turn of the wheel moves the content on from where it was heading, at once, within its range.
bool GlideScroller::wheel(double distance) {
  const double from = restingPosition();
  const double to = std::trunc(std::clamp(from - distance, 0.0, std::max(range() - endOffset_, 0.0)));
  if (to == std::trunc(from) && to == position_) return false;
  glide_.cancel();
  target_ = to;
  scrollTo(to);
  moved(true);
  return true;
}

void GlideScroller::glideTo(double target) {
  target_ = target;
  glide_ = onFrame([this] {
    // Truncation ends the glide once less than 5 pixels remain: from 0 towards 12 it steps 2, 2,
    // 1, 1, 1, 1 and rests at 8.
    const double step = std::trunc((target_ - position_) / kGlideDivisor);
    scrollTo(position_ + step);
    if (step != 0) return;
    // Cancelled before the report, so that restingPosition() already returns the real position
    // inside moved().
    glide_.cancel();
    moved(true);
  });
}
