// The sixteen events of the activity box: what each icon shows for the player's state, and what it opens.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Job.h"

class UserDataManager;

struct EventIcon {
  enum class Highlight {
    Off,
    On,
    OnHereOnly,  // It does not light the activity toggle.
  };

  std::string image;  // The prefix of its pictures.
  Action open;
  bool enabled = true;
  Highlight highlight = Highlight::Off;
  int freeUses = 0;
};

namespace EventIcons {

// Places in the list.
inline constexpr size_t kOperations = 0;
inline constexpr size_t kLuckyWheel = 4;

// Always the same events, in the order of the box.
std::vector<EventIcon> of(const UserDataManager& player);

}  // namespace EventIcons
