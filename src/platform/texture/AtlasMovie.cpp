/*
 * A timer steps current_ through frames_, and its handle is also the playing state. Each change of
 * frame passes through setCurrentFrame, which keeps the index in range.
 */
#include "platform/texture/AtlasMovie.h"

#include <algorithm>

AtlasMovie::AtlasMovie(std::vector<Ref<Texture>> frames, double framesPerSecond)
    : frames_(std::move(frames)), frameRate_(framesPerSecond) {
  setCurrentFrame(0);
}

void AtlasMovie::dispose() {
  frames_.clear();
  Image::dispose();
}

void AtlasMovie::setCurrentFrame(int frame) {
  // Without frames the upper bound below would be -1, which std::clamp does not allow.
  if (frames_.empty()) return;
  current_ = std::clamp(frame, 0, numFrames() - 1);
  setTexture(frames_[current_]);
  // setTexture alone would stretch this frame over the size of the one before.
  readjustSize();
}

void AtlasMovie::setFrameRate(double framesPerSecond) {
  frameRate_ = framesPerSecond;
  if (!isPlaying()) return;
  // The interval is fixed when the timer starts, so a new rate needs a new timer. A rate of 0 or
  // less leaves the movie paused.
  pause();
  play();
}

void AtlasMovie::play() {
  if (!isPlaying() && frameRate_ > 0) timer_ = every(1s / frameRate_, [this] { advance(); });
}

void AtlasMovie::stop() {
  pause();
  setCurrentFrame(0);
}

void AtlasMovie::advance() {
  if (current_ + 1 < numFrames()) {
    setCurrentFrame(current_ + 1);
    return;
  }
  if (loop_) {
    setCurrentFrame(0);
  } else {
    pause();
  }
  emit(Events::kComplete);
}
