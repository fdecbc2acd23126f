// Loads the animations of a bout's fighters, an archive and a page at a time, so that no frame takes long. A set is
// finished with whatever could be read.
#pragma once

#include "view/scene/battle/fighter/AnimationArchive.h"
#include "view/scene/battle/fighter/PlayerLoadValue.h"

class PlayerLoad : public Object {
 public:
  explicit PlayerLoad(Action onLoaded) : onLoaded_(std::move(onLoaded)) {}

  // Keeps or begins the sets of these names, and drops all others. They are read in this order.
  void clearUpIconID(const std::vector<std::string>& names);
  // Calls back when the sets named in `first` are ready, or every set if it is empty: at once, if none of them is
  // missing. Only those are read, until `readTheRest`. Pages are read 200 ms apart, so that a fight that goes on
  // meanwhile stays smooth; with `hidden`, while a loading screen covers the stage, one after the other.
  void load(bool hidden = false, std::vector<std::string> first = {});
  // Reads on, after those of `first`, the sets that it left out.
  void readTheRest();
  Ref<PlayerLoadValue> getTextureAtlas(const std::string& name) const;

 private:
  bool isReady(const std::vector<std::string>& names) const;
  void readNext();
  void readPages(AnimationArchive archive);
  void loadPage();
  void finishSet();

  Action onLoaded_;
  bool hidden_ = false;
  std::map<std::string, Ref<PlayerLoadValue>> sets_;
  std::vector<std::string> order_;
  std::vector<std::string> first_;
  bool awaited_ = false;  // The call back is due once `first_` is ready.
  bool readsAll_ = true;  // Not only `first_`.
  Ref<PlayerLoadValue> loading_;
  std::optional<AnimationArchive> archive_;
};
