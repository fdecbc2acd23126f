/*
 * Moves queued texts through a masked track, a step each frame. `addText` queues a text and starts
 * the frame handler if it is idle; `step` moves the running labels, drops the first once it has
 * left and calls `startNext` when there is room behind the last. When both queues are empty, the
 * handler stops and completion is emitted.
 */
#include "ui/ticker/ScrollTextMovie.h"

#include "platform/display/Shape.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr Rect kWindow{30, 0, 650, 50};
constexpr double kEntry = 710;
constexpr double kNextStartsAt = 665;
constexpr size_t kCrowd = 3;

}  // namespace

ScrollTextMovie::ScrollTextMovie() {
  track_ = add<RSprite>();
  track_->setMask(add<Shape>(kWindow));
  ScrollAxes::declare(*this, {.across = true});
}

void ScrollTextMovie::addText(std::string html) {
  if (html.empty()) return;
  waiting_.push_back(std::move(html));
  setVisible(true);
  if (!frames_.active()) frames_ = onFrame([this] { step(); });
  if (running_.empty()) startNext();
}

void ScrollTextMovie::startNext() {
  if (waiting_.empty()) {
    // The flag lets the event out once per run dry, though `step` comes here each frame while the
    // last text leaves.
    if (!std::exchange(announcedOver_, true)) emit(EVENT_TEXT_OVER);
    return;
  }
  announcedOver_ = false;
  running_.push_back(track_->addLabel({kEntry, 0}, waiting_.front(), {.color = 0xFFF1D4}));
  waiting_.pop_front();
}

void ScrollTextMovie::step() {
  const double distance = running_.size() > kCrowd ? 6 : 3;
  for (const auto& text : running_) text->moveBy(-distance, 0);
  // There is a first text here: the handler runs on only while one is running, or is started at
  // the end of the step.
  if (running_.front()->x() < -running_.front()->textWidth()) {
    running_.front()->discard();
    running_.pop_front();
  }
  if (running_.empty() && waiting_.empty()) {
    frames_.cancel();
    setVisible(false);
    return emit(Events::kComplete);
  }
  // A text 200 wide enters with its right edge at 910, so at 3 pixels a frame the next one starts
  // after 82 frames.
  if (running_.empty() || running_.back()->x() + running_.back()->textWidth() < kNextStartsAt) startNext();
}
