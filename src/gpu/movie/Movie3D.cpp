/*
 * Waits for the source, takes the regions of a prefix and swaps them as textures at the
 * animation's own rate. `play` ends the old run and registers `takeFrames`, which shows the first
 * picture and leads to `Continue`, at once or after the delay; `tick` then runs on the stage's
 * frames. `advance_` holds either the delay or the listener, so `pause` ends whichever is active.
 */
#include "gpu/movie/Movie3D.h"

#include <algorithm>

#include "platform/base/Loop.h"

Movie3D::Movie3D(Ref<IMovie3D> source, int fps, double x, double y, BlendMode blendMode, bool upCentre, bool leftCentre)
    : source_(std::move(source)),
      frameTime_(Loop::frameRate() / std::max(fps, 1)),
      upCentre_(upCentre),
      leftCentre_(leftCentre) {
  setPosition(x, y);
  setBlendMode(blendMode);
}

void Movie3D::dispose() {
  stop();
  frames_.clear();
  source_.reset();
  CImageLayer::dispose();
}

void Movie3D::play(const std::string& prefix) {
  if (prefix_ == prefix || !source_) return;
  stop();
  ticks_ = 0;
  prefix_ = prefix;
  wait_ = source_->isOkFun(*this, [this] { takeFrames(); });
}

void Movie3D::delayPlay(Duration delay, const std::string& prefix) {
  delay_ = delay;
  play(prefix);
}

void Movie3D::stop() {
  pause();
  wait_.cancel();
  prefix_.reset();
  isOK_ = false;
}

void Movie3D::Continue() {
  if (frames_.empty()) return;
  // Cleared here, so a later plain `play` starts without a delay.
  delay_ = {};
  advance_ = onFrame([this] { tick(); });
}

void Movie3D::setWidth(double width) {
  wantedSize_.width = width;
  if (hasPicture_) CImageLayer::setWidth(width);
}

void Movie3D::setHeight(double height) {
  wantedSize_.height = height;
  if (hasPicture_) CImageLayer::setHeight(height);
}

void Movie3D::takeFrames() {
  isOK_ = true;
  frames_ = source_->textureAtls()->textures(*prefix_);
  if (frames_.empty()) return;

  next_ = 0;
  showTexture(frames_.front());
  const auto middle = [](double side) { return static_cast<int>(side) / 2; };
  if (leftCentre_) setPivot(middle(texture()->width()), pivot().y);
  if (upCentre_) setPivot(pivot().x, middle(texture()->height()));
  // The flag is already true when the setters run, so they pass the stored size on to the picture.
  if (!std::exchange(hasPicture_, true)) {
    if (wantedSize_.width > 0) setWidth(wantedSize_.width);
    if (wantedSize_.height > 0) setHeight(wantedSize_.height);
  }

  if (delay_ <= 0ms) return Continue();
  advance_ = after(delay_, [this] { Continue(); });
}

void Movie3D::tick() {
  ticks_ += 1;
  // At 60 stage frames and 24 fps a picture lasts 2.5, so changes come after 3 and 2 ticks in
  // turn. The check of `advance_` leaves the loop once a listener of `kOver` has paused or
  // disposed.
  while (ticks_ >= frameTime_ && advance_.active()) {
    ticks_ -= frameTime_;
    setTexture(frames_[next_]);
    next_ = (next_ + 1) % frames_.size();
    if (next_ == 0) emit(kOver);
  }
}
