/*
 * Runs each channel on a loop timer, end_, with the device's playback beside it. The mixer's list
 * holds a reference to every playing channel, which keeps it alive without its caller and counts
 * towards the limit. Both a stop and a natural end go through stop, which takes the channel off
 * the list.
 */
#include "platform/media/SoundChannel.h"

#include "platform/base/Loop.h"
#include "platform/media/MediaBackend.h"

namespace {

// The device starts a little after the clock does; this lets it play the last of the sound.
constexpr auto kDeviceLag = 500ms;

struct Mixer {
  std::vector<Ref<SoundChannel>> channels;
  std::function<void(const Sound&)> observer;
};

Mixer& mixer() { return singleton<Mixer>(); }

}  // namespace

Ref<SoundChannel> SoundChannel::play(const Ref<Sound>& sound, int plays, Duration start) {
  if (mixer().channels.size() >= kMaxChannels) return nullptr;
  return make<SoundChannel>(sound, std::max(plays, 1), std::clamp(start, Duration(), sound->length()));
}

const std::vector<Ref<SoundChannel>>& SoundChannel::playing() { return mixer().channels; }

void SoundChannel::observe(std::function<void(const Sound&)> observer) { mixer().observer = std::move(observer); }

SoundChannel::SoundChannel(Ref<Sound> sound, int plays, Duration start)
    : sound_(std::move(sound)), origin_(Loop::elapsed() - start) {
  // A sound of 2 s played 3 times from 0.5 s ends after 5.5 s.
  end_ = after(sound_->length() * plays - start, [this] { complete(); });
  if (MediaBackend* backend = Loop::isStepped() ? nullptr : MediaBackend::instance()) {
    playback_ = backend->playSound(sound_->bytes(), plays, start);
  }
  mixer().channels.emplace_back(this);
  if (mixer().observer) mixer().observer(*sound_);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::dispose() {
  stop();
  Object::dispose();
}

void SoundChannel::stop() {
  // Read before the timer is cancelled, as position() returns stoppedAt_ from then on.
  stoppedAt_ = position();
  end_.cancel();
  playback_.reset();
  std::erase(mixer().channels, this);
}

Duration SoundChannel::position() const {
  // The remainder gives the place within the current play: 4.5 s after the origin, a 2 s sound is
  // at 0.5 s.
  return isPlaying() ? Duration(std::fmod((Loop::elapsed() - origin_).count(), sound_->length().count())) : stoppedAt_;
}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (playback_) playback_->setVolume(volume_);
}

void SoundChannel::complete() {
  // The empty timer shares the playback, so the reset in stop does not cut the sound off.
  if (playback_) Loop::forever().after(kDeviceLag, [keptAlive = playback_] {});
  stoppedAt_ = sound_->length();
  stop();
  emit(Events::kComplete);
}
