// The background music, one track at a time, and the effect sounds, all chosen by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class BackgroundMusic;
class InfoTexiaoSound;

class SoundManager : public Object {
 public:
  static SoundManager& getInstance() { return singleton<SoundManager>(); }
  SoundManager();

  // Fades the old track out and starts this one a second after it has loaded. A `repeat` of 0 means for ever. With
  // `fullURL` the name is a path in the application package.
  void playBackSound(const std::string& name, int repeat = 0, bool fullURL = false);
  void setDefaultBackSound();
  void clearBack(bool tween = true);
  void pauseBack(bool value);

  // Gives the play's key, or -1 when nothing plays. With `clear` the effect is forgotten when its last play ends.
  int playTexiaoSound(const std::string& name, int repeat = 1, bool play = true, bool clear = true);
  // Loads effects ahead of their use.
  void addTexiaoList(const std::vector<std::string>& nameList, bool clear = false);
  void clearTexiaoList(const std::vector<std::string>& nameList);
  // Stops one play; with key 0 stops them all and forgets the effect; with `total` does so for every effect.
  void clearTexiao(const std::string& name = "", int key = 0, bool total = false);
  bool hasTexiao(const std::string& name) const { return effects_.contains(name); }

  // The player's switches for the music and for the effects.
  bool openBack() const { return openBack_; }
  void setOpenBack(bool open);
  bool openTexiao() const { return openTexiao_; }
  void setOpenTexiao(bool open);

  // In the background the music is silent and new effects are refused.
  void setInForeground(bool inForeground);

 private:
  struct MusicRequest {
    std::string path;
    int repeat = 0;
    bool packaged = false;
  };

  void resumeMusic();

  MusicRequest lastMusic_;
  Ref<BackgroundMusic> music_;
  std::map<std::string, Ref<InfoTexiaoSound>> effects_;
  bool openBack_ = true;
  bool openTexiao_ = true;
  bool inForeground_ = true;
};
