/*
 * Runs a chain of tweens in which the end of each starts the next, until the count is reached or
 * `stopMove` cancels it. The pending tween's handler holds a reference to the mover, which keeps
 * it alive when nobody else does.
 */
#include "ui/effects/PJumpUpDown.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

PJumpUpDown::PJumpUpDown(Arg<DisplayObject> object, double x, double y, double offsetX, double offsetY,
                         Duration moveTime, int moves, Action onComplete) {
  update(object, x, y, offsetX, offsetY, moveTime, moves, std::move(onComplete));
}

void PJumpUpDown::dispose() {
  clear();
  Object::dispose();
}

void PJumpUpDown::update(Arg<DisplayObject> object, double x, double y, double offsetX, double offsetY,
                         Duration moveTime, int moves, Action onComplete) {
  // Comes first, so that the old object returns to its old home before both are replaced.
  stopMove();
  object_ = object.get();
  home_ = {x, y};
  offset_ = {offsetX, offsetY};
  moveTime_ = moveTime;
  moves_ = moves;
  onComplete_ = std::move(onComplete);
}

void PJumpUpDown::startMove() {
  if (tween_.active() || !object_) return;
  object_->setPosition(home_);
  move(0);
}

void PJumpUpDown::stopMove() {
  tween_.cancel();
  if (object_) object_->setPosition(home_);
}

void PJumpUpDown::clear() { update(nullptr, 0, 0, 0, 0, {}); }

void PJumpUpDown::move(int movesMade) {
  if (moves_ != 0 && movesMade >= moves_) {
    stopMove();
    // Called through a copy, since the handler may itself call `update` or `clear`, which replace
    // `onComplete_`.
    if (const Action onComplete = onComplete_) onComplete();
    return;
  }
  // Even moves go to home plus offset, odd ones to home minus offset: with home y 120 and offset
  // -5, to 115, 125, 115.
  const Point to = home_ + offset_ * (movesMade % 2 == 0 ? 1 : -1);
  tween_ = object_->tween(object_, moveTime_, {.x = to.x, .y = to.y},
                          {.onComplete = [self = Ref<PJumpUpDown>(this), movesMade] { self->move(movesMade + 1); }});
}
