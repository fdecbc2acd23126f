// The total ranking: the event's end, the first three places fixed, the others in a list, and the buttons to the
// hourly, history and all-server rankings.
#pragma once

#include "ui/base/RSprite.h"

class FwqWarRankMain : public RSprite {
 public:
  static constexpr double kRowStep = 70;

  FwqWarRankMain();
};
