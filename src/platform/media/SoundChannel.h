// One playing of a sound. It keeps time on the loop's clock, so it runs and ends alike with or without a sound device;
// under the stepped clock it is silent. It stays alive until it ends or is stopped.
#pragma once

#include "platform/base/Object.h"
#include "platform/media/Sound.h"

class MediaPlayback;

class SoundChannel : public Object {
 public:
  static constexpr int kMaxChannels = 32;

  // Plays the sound `plays` times in a row, the first from `start`, then raises Events::kComplete. Empty when all
  // channels are taken.
  static Ref<SoundChannel> play(const Ref<Sound>& sound, int plays = 1, Duration start = {});
  static const std::vector<Ref<SoundChannel>>& playing();
  // Lets a test see each sound as it starts.
  static void observe(std::function<void(const Sound&)> observer);

  SoundChannel(Ref<Sound> sound, int plays, Duration start);
  ~SoundChannel() override;
  void dispose() override;

  void stop();  // Raises nothing.
  bool isPlaying() const { return end_.active(); }
  const Sound& sound() const { return *sound_; }
  Duration position() const;
  double volume() const { return volume_; }
  void setVolume(double volume);  // 0 to 1.

 private:
  void complete();

  Ref<Sound> sound_;
  Duration origin_;  // When the first play was, or would have been, at its beginning.
  Duration stoppedAt_{};
  double volume_ = 1;
  Handle end_;
  std::shared_ptr<MediaPlayback> playback_;
};
