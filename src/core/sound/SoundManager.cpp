/*
 * Holds one current track and a map of effects by name, and gates both by the player's switches
 * and the foreground state. A music request is remembered in lastMusic_ even when it can't play
 * yet, and resumeMusic() builds the track from it once nothing stands in the way. Effects have no
 * such memory: a refused one is dropped, and switching effects off forgets those already loaded.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/BackgroundMusic.h"
#include "core/sound/InfoTexiaoSound.h"
#include "platform/display/Stage.h"

SoundManager::SoundManager() {
  listen(Stage::get(), Stage::kDeactivate, [this] { setInForeground(false); });
  listen(Stage::get(), Stage::kActivate, [this] { setInForeground(true); });
}

void SoundManager::playBackSound(const std::string& name, int repeat, bool fullURL) {
  if (name.empty()) return;
  const std::string path = fullURL ? name : "assets/music/backSound/" + name + ".mp3";
  // Asking for the track under way leaves it running without a restart. One that has played out
  // its repeats is started anew.
  if (path == lastMusic_.path && music_ && !music_->isOver()) return;
  lastMusic_ = {path, repeat, fullURL};
  // Must come before resumeMusic(), which does nothing while music_ is set.
  clearBack();
  resumeMusic();
}

void SoundManager::resumeMusic() {
  if (music_ || lastMusic_.path.empty() || !openBack_ || !inForeground_) return;
  music_ = make<BackgroundMusic>(lastMusic_.path, lastMusic_.repeat, lastMusic_.packaged);
}

void SoundManager::setDefaultBackSound() { playBackSound("main_scene"); }

void SoundManager::clearBack(bool tween) {
  // music_ is empty from here on, so a new track can be made while the old one still fades on its
  // own channel.
  if (const auto music = std::exchange(music_, nullptr)) tween ? music->fadeOut() : music->dispose();
}

void SoundManager::pauseBack(bool value) {
  if (music_) value ? music_->pause() : music_->resume();
}

int SoundManager::playTexiaoSound(const std::string& name, int repeat, bool play, bool clear) {
  if (!openTexiao_ || !inForeground_) return -1;
  addTexiaoList({name}, clear);
  // The name is sure to be in the map, since addTexiaoList() has just added it if it was absent.
  return play ? effects_.at(name)->play(repeat) : -1;
}

void SoundManager::addTexiaoList(const std::vector<std::string>& nameList, bool clear) {
  if (!openTexiao_) return;
  for (const std::string& name : nameList) {
    if (hasTexiao(name)) continue;
    InfoTexiaoSound& effect = *(effects_[name] = make<InfoTexiaoSound>(name, clear));
    listen(effect, Events::kComplete, [this, name, &effect] {
      // When two plays overlap, the end of the first finds empty() false, and only the end of the
      // second forgets the effect.
      if (effect.texiaoClear && effect.empty()) clearTexiao(name);
    });
  }
}

void SoundManager::clearTexiaoList(const std::vector<std::string>& nameList) {
  for (const std::string& name : nameList) clearTexiao(name);
}

void SoundManager::clearTexiao(const std::string& name, int key, bool total) {
  if (total) {
    for (const auto& [effectName, effect] : std::exchange(effects_, {})) effect->clear();
  } else if (hasTexiao(name)) {
    effects_.at(name)->clear(key);
    if (key == 0) effects_.erase(name);
  }
}

void SoundManager::setOpenBack(bool open) {
  openBack_ = open;
  open ? resumeMusic() : clearBack();
}

void SoundManager::setOpenTexiao(bool open) {
  openTexiao_ = open;
  if (!open) clearTexiao("", 0, true);
}

void SoundManager::setInForeground(bool inForeground) {
  inForeground_ = inForeground;
  // Coming back to the foreground makes a new track, which starts from its beginning with its full
  // number of repeats.
  inForeground ? resumeMusic() : clearBack();
}
