// One asked-for track, from its loading through the start delay and its repeats to its fade.
#pragma once

#include <string>

#include "platform/base/Object.h"

class Sound;
class SoundChannel;

class BackgroundMusic : public Object {
 public:
  BackgroundMusic(const std::string& path, int repeat, bool packaged);
  void dispose() override;

  // True once it has played all its repeats, or was refused a channel.
  bool isOver() const { return playsLeft_ <= 0; }
  void pause();
  void resume();
  // Ends the track; the sound itself takes half a second more to die away.
  void fadeOut();

 private:
  void play();

  Ref<Sound> sound_;
  Ref<SoundChannel> channel_;
  int playsLeft_;
  Duration savedPosition_{};
};
