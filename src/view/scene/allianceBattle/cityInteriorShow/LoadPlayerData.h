// Loads the figure sheets of every figure a role may have, one after another, before the city battle starts, so that
// a member walking into a city never waits for his pictures. It owns the sheets: they go with it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class CBigImages;
class LoadPlayerBigImages;

class LoadPlayerData : public Object {
 public:
  explicit LoadPlayerData(Action done);

  // Loads the ids left, from the last to the first, then calls `done`.
  void load();
  // The sheet of a figure id; an id that was not preloaded gets the first figure's sheet.
  Ref<CBigImages> getCbigImages(const std::string& id) const;
  // Frees every sheet and drops `done`.
  void dispose() override;

 private:
  std::vector<int> left_;
  std::map<std::string, Ref<LoadPlayerBigImages>> loaders_;
  Action done_;
};
