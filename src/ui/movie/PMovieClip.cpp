/*
 * Loads a clip, then counts how often it reaches its last frame to know when it has finished. A
 * play asked for before the clip arrives is remembered and carried out by show. The player can be
 * emptied and filled again through update.
 */
#include "ui/movie/PMovieClip.h"

#include "platform/movie/MovieClip.h"
#include "ui/movie/PSwfLoader.h"
#include "ui/rtools/Clips.h"

PMovieClip::PMovieClip(const std::string& path, double x, double y, int repeat, Action onFinish, bool play, bool clear,
                       bool fromStore) {
  update(path, x, y, repeat, std::move(onFinish), play, clear, fromStore);
}

void PMovieClip::dispose() {
  // Must come first, while clip_ can still be halted.
  stop();
  RSprite::dispose();
  clip_.reset();
  onFinish_ = nullptr;
  isClearData_ = false;
}

void PMovieClip::clearData() {
  dispose();
  // Set after dispose, which resets it.
  isClearData_ = true;
}

void PMovieClip::update(const std::string& path, double x, double y, int repeat, Action onFinish, bool play, bool clear,
                        bool fromStore) {
  const bool isLoaded = clip_ && path == path_;
  // Must come before the fields are set, as dispose drops onFinish_ and the wish to play.
  if (!isLoaded) dispose();
  setPosition(x, y);
  path_ = path;
  repeat_ = repeat;
  onFinish_ = std::move(onFinish);
  clear_ = clear;
  if (!isLoaded) PSwfLoader::load(*this, path, [this](Ref<MovieClip> clip) { show(clip); }, {}, {.store = fromStore});
  if (isLoaded || play) this->play();
}

void PMovieClip::show(Ref<MovieClip> clip) {
  clip_ = addChild(clip);
  // The loader hands the clip over playing, so it is halted unless play was asked for.
  RTools::stopMc(clip_);
  if (playWhenLoaded_) play();
  emit(Events::kComplete);
}

void PMovieClip::play(int frame) {
  passes_ = 0;
  // Without a clip only the wish is kept, not the frame number.
  playWhenLoaded_ = !clip_;
  if (!clip_) return;
  countPasses();
  RTools::playMc(clip_, frame);
}

void PMovieClip::stop() {
  playWhenLoaded_ = false;
  counting_.cancel();
  if (clip_) RTools::stopMc(clip_);
}

// Keeps the passes counted so far, where play starts again from 0.
void PMovieClip::continuePlay() {
  if (!clip_) return;
  countPasses();
  RTools::resumeMc(clip_);
}

// Every frame spent on the last one counts, so a clip that halts there by itself finishes too.
void PMovieClip::countPasses() {
  if (counting_.active()) return;
  counting_ = onFrame([this] {
    // With a repeat of 2, the second frame spent at the end finishes the run. The count is at
    // least 1 when compared, so a repeat of 0 never matches.
    if (clip_->currentFrame() == clip_->totalFrames() && ++passes_ == repeat_) finish();
  });
}

void PMovieClip::finish() {
  stop();
  const Lifetime run = lifetime();
  // Runs a copy, since the handler may replace or drop onFinish_ by calling update or dispose.
  if (const Action onFinish = onFinish_) onFinish();
  // The handler may have disposed the player, or started it again.
  if (clear_ && run.alive() && !counting_.active()) clearData();
}
