/*
 * Plays one effect, with a channel for each play under way, so that plays may overlap. play()
 * hands out a key at once, while start() opens the channel or tries again every 100 ms until the
 * sound has loaded.
 */
#include "core/sound/InfoTexiaoSound.h"

#include "core/sound/SoundLoading.h"
#include "platform/media/SoundChannel.h"

namespace {

constexpr auto kRetryDelay = 100ms;

}  // namespace

InfoTexiaoSound::InfoTexiaoSound(const std::string& name, bool clear) : texiaoClear(clear) {
  loadSound(*this, "assets/music/texiao/" + name + ".mp3", false, [this](Ref<Sound> sound) { sound_ = sound; });
}

void InfoTexiaoSound::dispose() {
  // The map is emptied before the loop, so a handler that runs during stop() can't change the
  // container being walked.
  for (const auto& [key, channel] : std::exchange(channels_, {})) channel->stop();
  sound_.reset();
  Object::dispose();
}

int InfoTexiaoSound::play(int repeat) {
  // One retry handle serves all keys. If keys 1 and 2 are both asked for before the sound has
  // loaded, only key 2 will sound.
  retry_.cancel();
  start(++lastKey_, repeat);
  return lastKey_;
}

void InfoTexiaoSound::start(int key, int repeat) {
  if (!sound_) {
    retry_ = after(kRetryDelay, [=, this] { start(key, repeat); });
    return;
  }
  const Ref<SoundChannel> channel = SoundChannel::play(sound_, repeat == 0 ? kEndlessPlays : repeat);
  if (!channel) return;
  channels_[key] = channel;
  listen(channel, Events::kComplete, [this, key] {
    // Erased before the event goes out, because SoundManager's listener asks empty() whether this
    // was the last play.
    channels_.erase(key);
    emit(Events::kComplete);
  });
}

void InfoTexiaoSound::clear(int key) {
  if (key == 0) return dispose();
  // The waiting retry belongs to the latest key, so clearing an older key must leave it alone.
  if (key == lastKey_) retry_.cancel();
  if (auto play = channels_.extract(key)) play.mapped()->stop();
}
