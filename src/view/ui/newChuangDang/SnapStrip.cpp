/*
 * Moves a row of items under the finger and brings it to rest on a whole number of pitches. A drag
 * goes from beginDrag, which follows the pointer, to restingOffset, which picks the stop, and on
 * to slideTo, which applies the limits and starts the tween. Offsets are the strip's x, so 0 shows
 * the start and negative values show later items.
 */
#include "view/ui/newChuangDang/SnapStrip.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr int kVisibleItems = 3;
constexpr double kOverdrag = 100;
constexpr Duration kSlideTime = 500ms;
constexpr double kArrowReach = 58;  // From the window's edge to the arrow's outer edge.
constexpr double kArrowHeight = 60;

}  // namespace

// Truncation rounds toward zero, so a real fling first gets a whole pitch extra, or a leftward one
// would fall back. With pitch 100, offset -130, step -5 and width 1024, the fling is -50, then
// -150; -280 truncates to -200.
double SnapStrip::restingOffset(double offset, double step, double pitch, int designWidth) {
  double fling = step * (designWidth == 1024 ? 10 : 3);
  if (std::abs(fling) > 1) fling += std::copysign(pitch, fling);
  return std::trunc((offset + fling) / pitch) * pitch;
}

SnapStrip::SnapStrip(Size window, double pitch, double endMargin)
    : RSprite(true), pitch_(pitch), reach_(window.width - endMargin) {
  // A strip that scrolls sideways cuts only at its sides: what stands above or below its items, as the tutorial's
  // bubble over a boss, shows whole.
  const auto view = add<RSprite>(true);
  view->setClipRect(Rect(0, -window.height, window.width, window.height * 3));
  ScrollAxes::declare(*view, {.across = true});
  strip_ = view->add<RSprite>(true);

  const auto addArrow = [&](double x, int direction) {
    const auto arrow = addAt<PSwfLoaderButton>({x, (window.height - kArrowHeight) / 2}, CommonButtons::leftArrow(),
                                               [=, this] { onArrow(direction); });
    arrow->delayed = 0s;
    // One left-arrow picture serves both sides: a direction of 1 gives scale -1, which mirrors it.
    arrow->setScaleX(-direction);
    return arrow;
  };
  left_ = addArrow(-kArrowReach, -1);
  right_ = addArrow(window.width + kArrowReach, 1);
}

bool SnapStrip::overflows() const { return strip_->numChildren() > kVisibleItems; }

void SnapStrip::beginDrag() {
  slide_.cancel();
  fingerX_ = Stage::get().designPointer().x;
  lastStep_ = 0;
  const auto follow = [this] {
    const double x = Stage::get().designPointer().x;
    // A call without movement keeps the last real step, which the release needs for its fling.
    if (x == fingerX_) return;
    lastStep_ = x - fingerX_;
    fingerX_ = x;
    strip_->setX(std::clamp(strip_->x() + lastStep_, -length() - kOverdrag, length() + kOverdrag));
    onDragMove();
  };
  drag_.begin(*this, follow, [this] {
    slideTo(
        restingOffset(strip_->x(), lastStep_, pitch_, GameManager::stageWidth), [this] { onDragMove(); },
        [this] { onDragEnd(); });
  });
}

void SnapStrip::slideTo(double offset, Action onStep, Action onArrival) {
  // Each arrow is judged before its own limit is applied: landing exactly on a limit leaves it on,
  // and only a request beyond switches it off.
  left_->setEnabled(offset <= 0);
  offset = std::min(offset, 0.0);
  const double end = reach_ - length();
  right_->setEnabled(offset >= end);
  target_ = std::max(offset, end);
  slide_ =
      tween(strip_, kSlideTime, {.x = target_}, {.onUpdate = std::move(onStep), .onComplete = std::move(onArrival)});
}
