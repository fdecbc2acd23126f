/*
 * Lays out a pool of items around a selected one and moves them by a single number, `excursion_`.
 * A drag or a roll feeds `pull`, `setSortNum` turns a full step into a change of the selection,
 * and `placeItems` rebuilds the children from both values. `motion_` holds one movement at a time,
 * so a new one takes the place of the last. Stacking works on the items shown last and keeps their
 * poses for the spread.
 */
#include "gpu/list/wheel/CMoveVertical3D.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "ui/base/OwnSheet.h"
#include "ui/scroll/ScrollAxes.h"

namespace {

constexpr Duration kReportDelay = 300ms;
constexpr int kRollFrames = 12;
constexpr double kSelectedTilt = 10;
// From one stacked card to the next.
constexpr double kFanAngle = 5;
constexpr double kFanFade = 0.2;
constexpr int kDeepestVisibleCard = 5;

// The gaps halve outwards, and the last neighbour but one touches the window's edge.
double stepFor(int height, int itemHeight, int neighbours) {
  // Neighbour k stands at step * (2 - 2^-k) from the middle, so this solves for k = neighbours -
  // 2. Height 400, items of 100 and 3 neighbours give 150 * 2 / 3 = 100, and places at 100, 150
  // and 175.
  return (height / 2 - itemHeight / 2) * std::exp2(neighbours - 2) / (std::exp2(neighbours - 1) - 1);
}

}  // namespace

// At least 2 neighbours keep the divisor in `stepFor` from being 0. `neighbours_` must stay
// declared before `step_`, which is computed from it.
CMoveVertical3D::CMoveVertical3D(ItemClass<Item> itemClass, int height, int width, int itemWidth, int itemHeight,
                                 int neighbours, ChangeHandler onChange, bool stacks)
    : callFun(std::move(onChange)),
      displayerClass(std::move(itemClass)),
      windowWidth_(width),
      middle_(height / 2),
      itemWidth_(itemWidth),
      itemHeight_(itemHeight),
      neighbours_(std::max(neighbours, 2)),
      step_(stepFor(height, itemHeight, neighbours_)),
      stacks_(stacks) {
  setClipRect(Rect(0, 0, width, height));
  ScrollAxes::declare(*this, {.down = true});
}

void CMoveVertical3D::dispose() {
  for (const auto& item : std::exchange(items_, {})) item->discard();
  shown_.clear();
  count_ = 0;
  CSprite3D::dispose();
}

void CMoveVertical3D::setData(const RecordList& records, int selectIndex) {
  motion_.cancel();
  count_ = static_cast<int>(records.size());
  while (std::ssize(items_) < count_) {
    items_.push_back(displayerClass());
    items_.back()->setPivot(itemWidth_ / 2, itemHeight_ / 2);
    // The neighbours crowd beneath the selected item, each a card of its own.
    OwnSheet::declare(*items_.back());
  }
  for (int i = 0; i < count_; ++i) {
    Tween::kill(items_[i]);
    // Makes `show` call `is_render` again, so a record is drawn only once it comes into view.
    items_[i]->isRender = false;
    items_[i]->setData(records[i]);
  }
  select(std::clamp(selectIndex, 0, std::max(count_ - 1, 0)));
  setSortNum(0);
  startMouse();
}

void CMoveVertical3D::setSelect(int index) {
  if (count_ == 0) {
    selection_ = index;
    return;
  }
  const int target = std::clamp(index, 0, count_ - 1);
  if (target == selection_) return;
  // Three items away with a step of 100 gives 300 / 12 = 25 a frame; the minimum of 1 keeps a
  // short roll moving.
  const double speed = std::max(std::floor(std::abs(selection_ - target) * step_ / kRollFrames), 1.0);
  excursion_ = 0;
  motion_ = onFrame([this, target, speed] {
    pull(target < selection_ ? speed : -speed);
    if (selection_ == target) settle();
  });
}

void CMoveVertical3D::setSortNum(double excursion) {
  excursion_ = excursion;
  if (std::abs(excursion) >= step_) {
    const int direction = excursion < 0 ? 1 : -1;
    const int next = selection_ + direction;
    if (next >= 0 && next < count_) {
      select(next);
      // A pull to -110 with a step of 100 selects the next item and leaves -10, which is where
      // that item would have stood as a neighbour, so nothing jumps.
      excursion_ += direction * step_;
    } else {
      excursion_ = -direction * step_;
    }
  }
  placeItems();
}

void CMoveVertical3D::playAnimation(Animation animation) {
  if (!stacks_) return;
  if (animation == Animation::StackAtOnce || animation == Animation::Stack) {
    stack(animation == Animation::StackAtOnce);
  } else {
    spread(animation == Animation::SpreadAtOnce);
  }
}

void CMoveVertical3D::closeAnimation(Action done) {
  closeMouse();
  if (stacks_) stack(false);
  if (!done) return;
  if (!stacks_) return done();
  after(Item::kMoveTime, std::move(done));
}

void CMoveVertical3D::startMouse() {
  press_ = on(Touch::kBegan, [this] { press(); });
}

void CMoveVertical3D::closeMouse() {
  press_.cancel();
  unlock_.cancel();
}

void CMoveVertical3D::press() {
  if (!takesPresses_) return;
  Stage& stage = Stage::get();
  motion_ = listen(stage, Stage::kPointerMoved, [this, lastY = stage.designPointer().y](MouseEvent& move) mutable {
    pull(move.design.y - std::exchange(lastY, move.design.y));
  });
  release_ = listen(stage, Stage::kPointerReleased, [this] { settle(); });
}

void CMoveVertical3D::pull(double by) { setSortNum(excursion_ + by); }

void CMoveVertical3D::settle() {
  release_.cancel();
  // Goes around `setSortNum`, so settling never changes the selection.
  motion_ = tweenValue(excursion_, 0, Item::kMoveTime, [this](double excursion) {
    excursion_ = excursion;
    placeItems();
  });
}

void CMoveVertical3D::select(int index) {
  selection_ = index;
  report_ = after(kReportDelay, [this] {
    // Calls a copy, so the handler may replace `callFun` while it runs.
    if (count_ > 0) ChangeHandler{callFun}(selectItemData(), selection_);
  });
}

void CMoveVertical3D::placeItems() {
  for (const auto& item : std::exchange(shown_, {})) removeChild(item);
  if (count_ == 0) return;
  show(*selectItem(), middle_ + excursion_, kSelectedTilt);
  for (const int side : {-1, 1}) {
    const bool movingOutwards = excursion_ * side > 0;
    for (int k = 0; k < neighbours_; ++k) {
      const int index = selection_ + side * (k + 1);
      if (index < 0 || index >= count_) break;
      Item& item = *items_[index];
      item.animationIndex = k;
      item.animationUp = side < 0;
      // A full step carries a neighbour exactly to the next place: pulled down by a step of 100,
      // the nearest below goes 50, from 100 to 150, and the nearest above goes 100, into the
      // middle.
      show(item, middle_ + side * step_ * (2 - std::exp2(-k)) + excursion_ / std::exp2(k + movingOutwards), 0);
    }
  }
}

// Beneath all that is shown so far; at the window's edge an item is half opaque and a tenth smaller.
void CMoveVertical3D::show(Item& item, double y, double rotation) {
  const double nearness = (middle_ - std::abs(y - middle_)) / middle_;
  const double scale = kEdgeScale + (1 - kEdgeScale) * nearness;
  const double shownWidth = scale * itemWidth_;
  item.setPosition(static_cast<int>(shownWidth) / 2 + static_cast<int>(windowWidth_ - shownWidth) / 2, y);
  item.setScale(scale);
  item.setAlpha(0.5 + 0.5 * nearness);
  item.setVisible(true);
  item.animationRotation(rotation);
  if (!item.isRender) item.is_render();
  addChildAt(item, 0);
  shown_.emplace_back(&item);
}

void CMoveVertical3D::stack(bool atOnce) {
  // Also drops the unlock of a spread still under way, which would let presses through to the
  // stack.
  closeMouse();
  motion_.cancel();
  release_.cancel();
  for (int k = 0; k < std::ssize(shown_); ++k) {
    Item& item = *shown_[k];
    // The tilt is written as its final value because its tween may still be running.
    item.animationData = {item.position(), item.scaleX(), item.alpha(), k == 0 ? kSelectedTilt : 0};
    // The order is the selected item, those above it, then those below; card 3 gets an alpha of
    // 0.4 and 15 degrees.
    const Item::Pose card{shown_.front()->position(), 1, std::max(1 - kFanFade * k, 0.0), kFanAngle * k};
    atOnce ? item.jumpTo(card) : item.animationMove(card);
    item.setVisible(!atOnce || k <= kDeepestVisibleCard);
  }
}

void CMoveVertical3D::spread(bool atOnce) {
  if (!shown_.empty()) shown_.front()->setRotation(0);
  for (const auto& item : shown_) {
    item->setVisible(true);
    if (item->animationData) atOnce ? item->jumpTo(*item->animationData) : item->animationMove(*item->animationData);
  }
  if (atOnce) return startMouse();
  // Presses wait until the cards arrive, since a drag would place the items anew in the middle of
  // their move.
  unlock_ = after(Item::kMoveTime, [this] { startMouse(); });
}
