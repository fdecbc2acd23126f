/*
 * Adds a position indicator to the gliding scroller. A change of content height redraws the bar
 * before the new length goes to the base class, and `moved` then places it. Visibility tells
 * whether there is anything to scroll, alpha whether the content is moving.
 */
#include "ui/scroll/SVSimpleScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"

namespace {

constexpr uint32_t kIndicatorColor = 0xCC0000;
constexpr double kIndicatorWidth = 8;

}  // namespace

SVSimpleScroll::SVSimpleScroll(double visibleW, double visibleH, Ref<DisplayObject> content, double contentHeight,
                               bool showScrollBar)
    : GlideScroller(Axis::vertical(), {visibleW, visibleH}, std::move(content)), showScrollBar_(showScrollBar) {
  // Made before the first update, which draws on it.
  indicator_ = addAt<Shape>({visibleW, 0});
  updateContentHeight(contentHeight);
}

void SVSimpleScroll::updateContentHeight(double height, double location, bool isSlow) {
  indicator_->setVisible(showScrollBar_ && height > window_.height);
  Graphics& bar = indicator_->graphics().clear();
  if (height > window_.height) {
    // A window of 300 over content of 1200 gives a bar of 75.
    const double length = std::trunc(window_.height / height * window_.height);
    bar.beginFill(kIndicatorColor, 0.7).drawRoundRect(0, 0, kIndicatorWidth, length, 6).endFill();
  }
  setContentLength(height, location, isSlow);
}

void SVSimpleScroll::setBottomOffsetY(double offset) {
  endOffset_ = offset;
  scrollTo(0);
  updateContentHeight(contentLength_);
}

double SVSimpleScroll::getLocationPer() const {
  return range() > 0 ? std::clamp(scrollPosition() / range(), 0.0, 1.0) : 0;
}

double SVSimpleScroll::getTargetPer() const {
  return range() > 0 ? std::clamp(restingPosition() / range(), 0.0, 1.0) : 0;
}

void SVSimpleScroll::moved(bool atRest) {
  indicator_->setAlpha(atRest ? 0 : 1);
  // The bar travels the window's height less its own: with 300 and 75, halfway down is 112.5.
  indicator_->setY(getLocationPer() * (window_.height - indicator_->height()));
}
