// The player's own head, name and level, on the left of the inspire and bonus windows.
#pragma once

#include "ui/base/RSprite.h"

class FwqWarPlayerCard : public RSprite {
 public:
  static constexpr double kWidth = 170;

  FwqWarPlayerCard();
};
