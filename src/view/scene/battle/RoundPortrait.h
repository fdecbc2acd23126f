// A fighter's portrait for a round frame: cut round below, and free to rise out of the frame above.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class RoundPortrait : public RSprite {
 public:
  // The origin is the frame's. An empty id shows nothing.
  RoundPortrait(const std::string& iconId, bool small);
};
