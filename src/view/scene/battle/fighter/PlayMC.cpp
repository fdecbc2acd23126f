/*
 * Steps a picture through its frames at the replay's pace: a start shows the first frame at once,
 * the first due tick shows it again, and the completion follows one interval after the last frame.
 */
#include "view/scene/battle/fighter/PlayMC.h"

#include "view/scene/battle/PKManager.h"

void PlayMC::playAndDrop(Frames frames, int hitFrame) {
  on(Events::kComplete, [this] { discard(); });
  play(std::move(frames), hitFrame);
}

void PlayMC::start(Frames frames, bool loops, int hitFrame) {
  frames_ = std::move(frames);
  loops_ = loops;
  hitFrame_ = hitFrame;
  nextFrame_ = 0;
  showFrame(frames_.empty() ? nullptr : frames_.front());
  if (!ticking_.active()) ticking_ = onFrame([this] { tick(); });
}

void PlayMC::stop() {
  ticking_.cancel();
  frames_.clear();
  showFrame(nullptr);
}

void PlayMC::tick() {
  if (++waited_ < PKManager::playSpeed() * speedFactor_) return;
  waited_ = 0;
  if (nextFrame_ >= std::ssize(frames_)) {
    nextFrame_ = 0;
    if (!loops_) {
      // Cancelled before the event, so that a listener that starts another sequence gets a ticking
      // of its own.
      ticking_.cancel();
      return emit(Events::kComplete);
    }
    if (frames_.empty()) return;
  }
  const int frame = nextFrame_++;  // Before the event, whose listener may start another sequence.
  showFrame(frames_[frame]);
  if (frame == hitFrame_) emit(Events::kChange);
}

void PlayMC::showFrame(Ref<Texture> frame) {
  setTexture(std::move(frame));
  readjustSize();
}
