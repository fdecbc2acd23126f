// One way to earn a kind of resource, as the strategy guide lists it.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

struct ResourceWay {
  // The ways of a category: those open at the player's level first, then by their stars from high to low.
  static std::vector<ResourceWay> ofCategory(const Value::List& rows, int category, int playerLevel);

  std::string name;  // Html, as is the description.
  std::string desc;
  int need_level = 0;
  int star_level = 0;
  std::string icon;
  std::string entrance;  // A jump word.
  bool open = false;
};
