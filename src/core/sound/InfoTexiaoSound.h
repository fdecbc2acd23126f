// One effect sound and its plays under way.
#pragma once

#include <map>
#include <string>

#include "platform/base/Object.h"

class Sound;
class SoundChannel;

class InfoTexiaoSound : public Object {
 public:
  // Starts loading. Events::kComplete is raised whenever a play runs to its end.
  InfoTexiaoSound(const std::string& name, bool clear);
  void dispose() override;

  // Gives the play's key, from 1. Before the sound has loaded, the latest play waits for it.
  int play(int repeat = 1);
  // Stops one play; key 0 stops everything for good.
  void clear(int key = 0);
  bool empty() const { return channels_.empty(); }

  // Whether the effect is to be forgotten when its last play ends.
  const bool texiaoClear;

 private:
  void start(int key, int repeat);

  Ref<Sound> sound_;
  std::map<int, Ref<SoundChannel>> channels_;
  int lastKey_ = 0;
  UniqueHandle retry_;
};
