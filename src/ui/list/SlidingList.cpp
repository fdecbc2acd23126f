/*
 * Keeps boxes in a row on a strip that slides behind a mask, along one axis. Inserting and
 * removing boxes places none of them, so `layOut` must follow to position them and refresh the
 * arrows. Releases, arrows, the wheel and `setIndex` move the strip through `slideTo`, which
 * refreshes the arrows again when the slide ends. Selection starts in a box's `setSelect`, whose
 * event bubbles up to `choose`, where the former box is deselected.
 */
#include "ui/list/SlidingList.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/scroll/WheelScroll.h"

namespace {

constexpr double kArrowSize = 63;
constexpr double kNextArrowGap = 60;
constexpr double kBobDistance = 5;

}  // namespace

SlidingList::SlidingList(Axis axis, const SlidingLayout& layout, bool isAutoCenter)
    : axis_(axis), layout_(layout), isAutoCenter_(isAutoCenter) {
  strip_ = addAt<RSprite>(axis.point(kWindowStart), true);
  window_ = add<Shape>();
  strip_->setMask(window_);
  // The strip that a drag moves, beneath the arrows that the list holds beside it, and the list whose window cuts it.
  const ScrollAxes::Ways ways{.across = axis.isHorizontal(), .down = !axis.isHorizontal()};
  ScrollAxes::declare(*this, ways);
  ScrollAxes::declare(*strip_, ways);
  // Comes before `buildArrows`, which places the second arrow by the window's length.
  resizeWindow(pitch() * layout.showNum);
  buildArrows();

  listen(strip_, Mouse::kDown, [this] { press(); });
  WheelScroll::follow(*this, [this](double distance) { return wheel(distance); });
  on(SlidingBox::kHeld, [this] { press_.end(); });
  on(SlidingBox::BOX_SELECT, [this](Event& event) {
    event.stopPropagation();
    choose(static_cast<SlidingBox&>(*event.target));
  });
}

void SlidingList::resizeWindow(double length) {
  windowLength_ = length;
  window_->graphics().clear().fillRect(axis_.rect(kWindowStart, length, axis_.across(layout_.box)), 0);
}

void SlidingList::buildArrows() {
  const bool horizontal = axis_.isHorizontal();
  // In a vertical list the arrow is turned by 90 degrees and reaches back from its origin: beside
  // a box 135 wide it stands at 99 and covers 36 to 99, the middle.
  const double across =
      horizontal ? std::trunc((layout_.box.height - kArrowSize) / 2) : (layout_.box.width + kArrowSize) / 2;
  arrows_[0].home = horizontal ? -layout_.gap : -kBobDistance;
  arrows_[1].home = kWindowStart + windowLength_ + kNextArrowGap;
  for (const int direction : {-1, 1}) {
    Arrow& arrow = arrows_[direction > 0];
    arrow.button = addAt<PSwfLoaderButton>(axis_.point(arrow.home, across), CommonButtons::leftArrow(),
                                           [=, this] { step(direction); });
    arrow.button->delayed = 0s;
    arrow.button->setScaleX(-direction);
    arrow.button->setRotation(horizontal ? 0 : 90);
  }
}

// A centred strip of 200 in a window of 400 rests at 59 + 100 = 159; one that fills the window
// rests at 59.
double SlidingList::start() const {
  const double spare = windowLength_ - axis_.lengthOf(*strip_);
  return kWindowStart + (isAutoCenter_ && spare > 0 ? spare / 2 : 0);
}

double SlidingList::end() const { return kWindowStart + windowLength_ - axis_.lengthOf(*strip_); }

bool SlidingList::canSlide() const { return openSlideWhenLess || std::ssize(boxes_) > layout_.showNum; }

void SlidingList::insertBox(int position, const Ref<SlidingBox>& box) {
  box->axis_ = axis_;
  box->index = position;
  boxes_.insert(boxes_.begin() + position, box);
  strip_->addChildAt(box, position);
}

void SlidingList::truncateBoxes(int count) {
  while (std::ssize(boxes_) > count) removeBox(static_cast<int>(boxes_.size()) - 1);
}

void SlidingList::removeBox(int position) {
  // Dropped without EVENT_BOX_CHANGE, so that the list does not hold on to a discarded box.
  if (selected_ == boxes_.at(position)) selected_ = nullptr;
  boxes_[position]->discard();
  boxes_.erase(boxes_.begin() + position);
}

void SlidingList::layOut() {
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setPosition(axis_.point(pitch() * i));
  // The invisible fill gives the strip the length that `start` and `end` measure, so it is drawn
  // before they are asked.
  strip_->graphics().clear().fillRect(axis_.rect(0, pitch() * boxes_.size(), axis_.across(layout_.box)), 0, 0);
  if (start() != kWindowStart) axis_.place(*strip_, start());
  updateBtnArrowStatus();
}

void SlidingList::restart() {
  Tween::kill(strip_);
  // `layOut` moves only a centred strip that has room to spare; any other would keep its old
  // scroll position.
  axis_.place(*strip_, kWindowStart);
  layOut();
  if (autoSelectFirst && !boxes_.empty()) boxes_.front()->setSelect(true);
}

void SlidingList::choose(SlidingBox& box) {
  if (selected_ == &box) return;
  // `setSelect(false)` emits no BOX_SELECT, so deselecting the former box does not lead back here.
  if (const auto former = std::exchange(selected_, &box)) former->setSelect(false);
  emit(EVENT_BOX_CHANGE);
}

void SlidingList::clearSelection() {
  if (const auto former = std::exchange(selected_, nullptr)) former->setSelect(false);
}

void SlidingList::setIndex(int index) {
  Tween::kill(strip_);
  const auto found = std::find_if(boxes_.begin(), boxes_.end(), [&](const auto& box) { return box->index == index; });
  if (found == boxes_.end()) {
    axis_.place(*strip_, start());
    updateBtnArrowStatus();
    if (!boxes_.empty()) boxes_.front()->setSelect(true);
    return;
  }
  // Taken from the box's present place, because `index` is not renumbered when boxes are inserted
  // or removed.
  const double offset = pitch() * (found - boxes_.begin());
  const double lowest = kWindowStart - offset;
  // The strip moves no further than needed to show the whole box. With boxes of 100, a gap of 10
  // and a window of 440, the box at place 5 allows -491 to -151, so a strip at 59 stops at -151.
  // `max` keeps the range valid for `clamp` when the window is shorter than a box.
  const double highest = std::max(lowest, lowest + windowLength_ - axis_.of(layout_.box));
  slideTo(std::clamp(stripPosition(), lowest, highest), 0.3s);
  // The copied reference keeps the box alive while handlers of its selection run, even if they
  // change the list.
  Ref(*found)->setSelect(true);
}

void SlidingList::slip() {
  Tween::kill(strip_);
  tweenFrom(strip_, 0.3s, axis_.to(stripPosition() + std::trunc(windowLength_ / 3)));
}

void SlidingList::setYoyo(bool bobs) {
  bobs_ = bobs;
  for (Arrow& arrow : arrows_) {
    // A bobbing arrow is somewhere off its home, so its position is not read then.
    if (bobs && !arrow.bob.active()) arrow.home = axis_.of(arrow.button->position());
  }
  updateBtnArrowStatus();
}

void SlidingList::setBtnPrevX(double home) {
  axis_.place(*btnPrev(), arrows_[0].home = home);
  // A running bob swings about the old home; once it is cancelled, the update can start one about
  // the new.
  arrows_[0].bob.cancel();
  updateBtnArrowStatus();
}

void SlidingList::setBtnNextX(double home) {
  axis_.place(*btnNext(), arrows_[1].home = home);
  arrows_[1].bob.cancel();
  updateBtnArrowStatus();
}

void SlidingList::updateBtnArrowStatus() {
  setArrowEnabled(arrows_[0], stripPosition() < start(), -kBobDistance);
  setArrowEnabled(arrows_[1], stripPosition() > end(), kBobDistance);
}

void SlidingList::setArrowEnabled(Arrow& arrow, bool enabled, double bobDistance) {
  arrow.button->setEnabled(enabled);
  if (!enabled) {
    arrow.bob.cancel();
    axis_.place(*arrow.button, arrow.home);
  } else if (bobs_ && !arrow.bob.active()) {
    arrow.bob =
        tween(arrow.button, 0.5s, axis_.to(arrow.home + bobDistance), {.repeat = TweenOptions::kForever, .yoyo = true});
  }
}

void SlidingList::step(int direction) {
  const double target = stripPosition() - direction * axis_.of(layout_.box);
  slideTo(direction < 0 ? std::min(target, start()) : std::max(target, end()), 0.5s);
  // Without a selection this is -1, so the next arrow selects box 0 and the previous arrow selects
  // nothing.
  const auto current = selected_ ? std::find(boxes_.begin(), boxes_.end(), selected_) - boxes_.begin() : -1;
  const auto next = current + direction;
  if (openAutoChange && next >= 0 && next < std::ssize(boxes_)) Ref(boxes_[next])->setSelect(true);
}

// A notch of the wheel steps the strip by a box, as an arrow does.
bool SlidingList::wheel(double distance) {
  if (!canSlide()) return false;
  const int direction = distance < 0 ? 1 : -1;
  const double target = stripPosition() - direction * axis_.of(layout_.box);
  const double to = direction < 0 ? std::min(target, start()) : std::max(target, end());
  // Checked before `step`, so that a notch at either end returns false and does not change the
  // selection either.
  if (std::trunc(to) == std::trunc(stripPosition())) return false;
  step(direction);
  return true;
}

void SlidingList::press() {
  Tween::kill(strip_);
  pressedAt_ = axis_.of(Stage::get().designPointer());
  if (!canSlide()) return;
  // The pointer's distance from the strip's origin, held constant during the drag so that the
  // strip does not jump to the pointer.
  const double grip = axis_.of(mouse()) - stripPosition();
  press_.begin(*this, [this, grip] { axis_.place(*strip_, axis_.of(mouse()) - grip); }, [this] { release(); });
}

void SlidingList::release() {
  // Half the dragged distance is added as momentum: a strip dragged from 59 to -41 aims for -91.
  const double flung = std::trunc(stripPosition() + (axis_.of(Stage::get().designPointer()) - pressedAt_) / 2);
  // A strip shorter than the window has its `end` beyond its `start`. With 200 in a window of 400,
  // dragging it back from 59 sends it to 259 first, and this second slide returns it to 59.
  slideTo(flung >= start() ? start() : std::max(flung, end()), 0.5s, [this] {
    if (stripPosition() > start()) slideTo(start(), 0.5s);
  });
}

void SlidingList::slideTo(double position, Duration time, Action then) {
  tween(strip_, time, axis_.to(position), {.onComplete = [this, then = std::move(then)] {
          updateBtnArrowStatus();
          if (then) then();
        }});
}
