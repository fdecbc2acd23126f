// A banner with the name of a place. It rises, holds and fades in two seconds, during which it blocks all taps.
#pragma once

#include "ui/base/RSprite.h"

class MainLinePlaceMsg : public RSprite {
 public:
  // Removes itself and calls `onEnd`.
  MainLinePlaceMsg(const std::string& placeName, Action onEnd);
};
