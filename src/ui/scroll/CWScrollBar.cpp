/*
 * Fixes DragScroller to the horizontal axis and adds ways to hint at or set the content's x.
 */
#include "ui/scroll/CWScrollBar.h"

namespace {

constexpr double kSlipDistance = 300;

}  // namespace

CWScrollBar::CWScrollBar(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content)
    : DragScroller(Axis::horizontal(), {x, y}, {maxWidth, maxHeight}, std::move(content)) {}

void CWScrollBar::slip() {
  // The present x becomes the tween's end, so a running slide must stop first.
  Tween::kill(getDisplay());
  tweenFrom(getDisplay(), 0.3s, {.x = getDisplay()->x() + kSlipDistance});
}

void CWScrollBar::setDisplayObjectX(double x, bool isTween, Action onArrival) {
  isTween ? slideTo(x, std::move(onArrival)) : getDisplay()->setX(x);
}
