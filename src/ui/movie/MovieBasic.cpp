/*
 * Turns the stage's frames into movie frames. While the movie plays, advance adds the movie's rate
 * to a running sum on each stage frame, draws the frame that is due, and hands over to endPass at
 * the last one. Actions and listeners run in the middle of a step and may stop or dispose the
 * movie.
 */
#include "ui/movie/MovieBasic.h"

#include <algorithm>

#include "platform/base/Loop.h"

MovieBasic::MovieBasic(int totalFrames, Ref<IMovieRender> render)
    : render_(std::move(render)),
      stageRate_(std::max(static_cast<int>(Loop::frameRate()), 1)),
      fps_(stageRate_),
      totalFrames_(totalFrames) {
  getRender()->onDispose([self = Ref<MovieBasic>(this)] { self->dispose(); });
  render_->show(1);
}

void MovieBasic::dispose() {
  Object::dispose();
  clear();
  getRender()->discard();
}

void MovieBasic::update(int totalFrames) {
  clear();
  totalFrames_ = totalFrames;
}

void MovieBasic::clear() {
  frameActions_.clear();
  totalFrames_ = 0;
  render_->clear();
}

void MovieBasic::play() {
  if (!isPlaying()) clock_ = onFrame([this] { advance(); });
}

void MovieBasic::setFrameAS(Action action, int frame) {
  // A frame past the current count is dropped, so actions can only be set once the movie has its
  // frames.
  if (frame <= totalFrames_) frameActions_[frame] = std::move(action);
}

void MovieBasic::finishWith(Action onFinish, bool clear) {
  listen(getRender(), EVENT_MOVIE_COMPLETE, [this, onFinish = std::move(onFinish), clear] {
    if (onFinish) onFinish();
    if (clear) dispose();
  });
}

void MovieBasic::advance() {
  if (totalFrames_ == 0) return;
  progress_ += fps_;
  const int due = progress_ / stageRate_;
  // With a stage rate of 24 and a movie rate of 12, the sum goes 12, 24: nothing is due on the
  // first stage frame, and index 1, which is frame 2, on the second.
  if (due <= index_) return;
  // A movie faster than the stage skips frames, and the actions of those frames with them.
  index_ = std::min(due, totalFrames_ - 1);

  render_->show(index_ + 1);
  // Runs a copy, because the action may call clear or update, which empties the map it is stored
  // in.
  if (const auto action = frameActions_.find(index_ + 1); action != frameActions_.end()) Action{action->second}();
  getRender()->emit(EVENT_MOVIE_ENTER_FRAME);
  // The action or a listener may have stopped the movie, and then the pass does not end.
  if (isPlaying() && index_ == totalFrames_ - 1) endPass();
}

void MovieBasic::endPass() {
  index_ = 0;
  progress_ = 0;
  if (repeat_ == 0 || ++passes_ < repeat_) return;
  passes_ = 0;
  // Stops before the event, so that a listener can start the movie again.
  stop();
  getRender()->emit(EVENT_MOVIE_COMPLETE);
  render_->show(1);
}
