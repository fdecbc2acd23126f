// Loads the animations of a bout's fighters, an archive and a page at a time, so that no frame takes long. A set is
// finished with whatever could be read.
#pragma once

#include <memory>

#include "view/scene/battle/fighter/AnimationArchive.h"
#include "view/scene/battle/fighter/PlayerLoadValue.h"

class PlayerLoad : public Object {
 public:
  explicit PlayerLoad(Action onLoaded) : onLoaded_(std::move(onLoaded)) {}

  // Keeps or begins the sets of these names, and drops all others. They are read in this order.
  void clearUpIconID(const std::vector<std::string>& names);
  // Calls back when every set is ready, at once if none is missing; or, given the sets named in `first`, once those can
  // stand: once the pages that hold their standing are there, which are read first. Only those pages are read until
  // `readTheRest`. Pages are read 200 ms apart, so that a fight that goes on meanwhile stays smooth; with `hidden`,
  // while a loading screen covers the stage, one after the other.
  void load(bool hidden = false, std::vector<std::string> first = {});
  // Reads on: the other pages of the sets of `first`, one after the other, calling `ready` once they are all there,
  // then the sets that it left out.
  void readTheRest(Action ready = {});
  Ref<PlayerLoadValue> getTextureAtlas(const std::string& name) const;

 private:
  struct Unread {
    std::shared_ptr<const AnimationArchive> archive;
    std::vector<std::string> pages;
  };

  bool isReady(const std::vector<std::string>& names, bool standingWillDo) const;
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
  bool standingWillDo_ = false;
  bool readsAll_ = true;             // Not only `first_`.
  std::vector<Action> restAwaited_;  // Once `first_` is whole.
  Ref<PlayerLoadValue> loading_;
  std::shared_ptr<const AnimationArchive> archive_;
  std::vector<std::string> pagesLeft_;    // Of `loading_`, the standing ones first.
  int standingLeft_ = 0;                  // Of those.
  std::map<std::string, Unread> unread_;  // The pages of sets of `first_` that stand, left for the fighting.
};
