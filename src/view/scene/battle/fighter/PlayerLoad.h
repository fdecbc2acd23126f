// Loads the animations of a bout's fighters, an archive and a page at a time, so that no frame takes long. A set is
// finished with whatever could be read.
#pragma once

#include "view/scene/battle/fighter/AnimationArchive.h"
#include "view/scene/battle/fighter/PlayerLoadValue.h"

class PlayerLoad : public Object {
 public:
  explicit PlayerLoad(Action onLoaded) : onLoaded_(std::move(onLoaded)) {}

  // Keeps or begins the sets of these names, and drops all others.
  void clearUpIconID(const std::vector<std::string>& names);
  // Calls back when every set is ready: at once, if nothing is missing. Pages are read 200 ms apart, so that a fight
  // that goes on meanwhile stays smooth; with `hidden`, while a loading screen covers the stage, one after the other.
  void load(bool hidden = false);
  Ref<PlayerLoadValue> getTextureAtlas(const std::string& name) const;

 private:
  void readPages(AnimationArchive archive);
  void loadPage();
  void finishSet();

  Action onLoaded_;
  bool hidden_ = false;
  std::map<std::string, Ref<PlayerLoadValue>> sets_;
  Ref<PlayerLoadValue> loading_;
  std::optional<AnimationArchive> archive_;
};
