/*
 * Plays one track. The constructor loads the sound, play() opens a channel after the start delay,
 * and each completion begins the next repeat until playsLeft_ is used up. pause() stops the
 * channel but keeps the reference, so a held channel that isn't playing is what resume() takes for
 * a paused track.
 */
#include "core/sound/BackgroundMusic.h"

#include "core/sound/SoundLoading.h"
#include "platform/media/SoundChannel.h"
#include "platform/tween/Tween.h"

namespace {

constexpr auto kStartDelay = 1s;
constexpr auto kFadeTime = 0.5s;

}  // namespace

BackgroundMusic::BackgroundMusic(const std::string& path, int repeat, bool packaged)
    : playsLeft_(repeat == 0 ? kEndlessPlays : repeat) {
  loadSound(*this, path, packaged, [this](Ref<Sound> sound) {
    sound_ = std::move(sound);
    after(kStartDelay, [this] { play(); });
  });
}

void BackgroundMusic::dispose() {
  if (channel_) std::exchange(channel_, nullptr)->stop();
  Object::dispose();
}

void BackgroundMusic::play() {
  // The exchange uses the saved position up: a resumed play begins where pause() stopped, and the
  // repeat after it begins at the start again.
  channel_ = SoundChannel::play(sound_, 1, std::exchange(savedPosition_, {}));
  if (!channel_) {
    playsLeft_ = 0;
    return;
  }
  listen(channel_, Events::kComplete, [this] {
    channel_.reset();
    // With a repeat of 2 the count goes from 2 to 1, which plays again, then to 0, which makes
    // isOver() true.
    if (--playsLeft_ > 0) play();
  });
}

void BackgroundMusic::pause() {
  if (!channel_ || !channel_->isPlaying()) return;
  savedPosition_ = channel_->position();
  channel_->stop();
}

void BackgroundMusic::resume() {
  if (channel_ && !channel_->isPlaying()) play();
}

void BackgroundMusic::fadeOut() {
  if (SoundChannel* const channel = channel_.get(); channel && channel->isPlaying()) {
    // A playing channel keeps itself alive, so it can own its fade.
    channel->tweenValue(channel->volume(), 0, kFadeTime, [channel](double volume) { channel->setVolume(volume); },
                        {.onComplete = [channel] { channel->stop(); }});
  }
  // The reference must go before dispose(), which would otherwise stop the channel at once and cut
  // the fade short.
  channel_.reset();
  dispose();
}
