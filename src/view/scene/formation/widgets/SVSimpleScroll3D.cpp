/*
 * Moves tall content behind a fixed window. One touch runs through press, drag and release, which
 * share the scrolled distance in offset_ and the last move in speed_; release starts a glide from
 * both, and a new press or content height cancels it. Each change of offset goes through scrollTo,
 * which keeps content, clip and bar in step.
 */
#include "view/scene/formation/widgets/SVSimpleScroll3D.h"

#include <algorithm>

#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "platform/display/InputEvents.h"
#include "platform/texture/Quad.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr double kBarWidth = 8;
constexpr uint32_t kBarColor = 0xCC0000;
constexpr double kGlideSeconds = 0.5;
constexpr double kGlideEasing = 5;  // Each frame covers this part of the way left.

}  // namespace

SVSimpleScroll3D::SVSimpleScroll3D(Size view, Ref<Sprite> content, double contentHeight, bool showBar)
    : view_(view), showBar_(showBar) {
  add<Quad>(view.width, view.height)->setAlpha(0);
  content_ = addChild(std::move(content));
  bar_ = addAt<Quad>({view.width, 0}, kBarWidth, view.height, kBarColor);
  updateContentHeight(contentHeight);
  ScrollAxes::declare(*this, {.down = true});
  on(Touch::kBegan, [this](const MouseEvent& touch) { press(touch); });
  on(Touch::kMoved, [this](const MouseEvent& touch) { drag(touch); });
  on(Touch::kEnded, [this] { release(); });
}

void SVSimpleScroll3D::updateContentHeight(double height) {
  glide_.cancel();
  range_ = std::max(height - view_.height, 0.0);
  bar_->setVisible(showBar_ && range_ > 0);
  bar_->setAlpha(0);
  // A window of 200 on content of 400 halves the bar. The scale comes before scrollTo, which reads
  // the bar's height.
  bar_->setScaleY(view_.height / (view_.height + range_));
  scrollTo(0);
}

void SVSimpleScroll3D::press(const MouseEvent& touch) {
  glide_.cancel();
  lastY_ = touch.design.y;
  speed_ = 0;
  bar_->setAlpha(1);
}

void SVSimpleScroll3D::drag(const MouseEvent& touch) {
  const double travel = touch.design.y - std::exchange(lastY_, touch.design.y);
  speed_ = toInt(travel);
  // Not clamped: a drag can pull the content past either end, and the glide then heads back into
  // the range.
  scrollTo(offset_ - travel);
}

void SVSimpleScroll3D::release() {
  // A last move of -10 at 60 frames a second aims 300 px further down.
  const double target = std::clamp(offset_ - speed_ * kGlideSeconds * Loop::frameRate(), 0.0, range_);
  glide_ = onFrame([=, this] {
    if (const int step = toInt((target - offset_) / kGlideEasing)) return scrollTo(offset_ + step);
    bar_->setAlpha(0);
    glide_.cancel();
  });
}

void SVSimpleScroll3D::scrollTo(double offset) {
  offset_ = offset;
  content_->setY(-offset);
  // The clip moves by the offset while the content moves against it, so the window stays in place.
  content_->setClipRect(Rect(0, offset, view_.width, view_.height));
  bar_->setY(std::clamp(safeRatio(offset, range_), 0.0, 1.0) * (view_.height - bar_->height()));
}
