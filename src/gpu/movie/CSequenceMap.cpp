/*
 * Plays a pile of images by visibility alone, with `current_` as the frame reached. `play` picks a
 * direction and a timer: `advance` shows or hides one frame a tick until `stopFrame_`, while
 * `cycle` shows a single frame at a time and wraps to 1.
 */
#include "gpu/movie/CSequenceMap.h"

#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"

void CSequenceMap::dispose() {
  images_.clear();
  CSprite3D::dispose();
}

void CSequenceMap::addCTextureAtlas(Arg<CTextureAtlas> atlas, const std::string& key, Action onStop) {
  for (const auto& image : std::exchange(images_, {})) image->discard();
  onStop_ = std::move(onStop);
  for (const auto& frame : atlas->textureAtls()->textures(key)) {
    images_.push_back(add<CImageTextture3D>(frame));
    images_.back()->setVisible(false);
  }
}

void CSequenceMap::play(int stopFrame) {
  if (images_.empty()) return;
  stopFrame_ = stopFrame < 0 ? totalCurrentFrame() : stopFrame;
  backward_ = stopFrame_ < current_;
  if (stopFrame == kCycle) {
    timer_ = every(startSpeed, [this] { cycle(); });
  } else if (stopFrame_ != current_) {
    timer_ = every(startSpeed, [this] { advance(); });
  }
}

void CSequenceMap::gotoAndStop(int frame) {
  if (std::exchange(current_, frame) == frame) return;
  for (int each = 1; each <= totalCurrentFrame(); ++each) setShown(each, each <= frame);
}

void CSequenceMap::gotoAndPlay(int frame, int stopFrame) {
  gotoAndStop(frame);
  play(stopFrame);
}

void CSequenceMap::setShown(int frame, bool shown) {
  if (frame >= 1 && frame <= totalCurrentFrame()) images_[frame - 1]->setVisible(shown);
}

void CSequenceMap::cycle() {
  current_ = current_ >= stopFrame_ ? 1 : current_ + 1;
  // Hiding comes before showing, so a cycle of one frame stays visible; `setShown` ignores the
  // initial 0.
  setShown(std::exchange(cycleFrame_, current_), false);
  setShown(current_, true);
}

void CSequenceMap::advance() {
  // From 4 down to 2, the ticks hide 4, then 3, and the third tick stops and reports.
  if (backward_ && current_ > stopFrame_) return setShown(current_--, false);
  if (!backward_ && current_ < stopFrame_) return setShown(++current_, true);
  stop();
  current_ = stopFrame_;
  // The copy lets `onStop` load another atlas, which replaces `onStop_`.
  if (const Action onStop = onStop_) onStop();
}
