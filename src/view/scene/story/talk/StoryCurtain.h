// A black screen on which a line of narration fades in. It removes itself.
#pragma once

#include "ui/base/RSprite.h"

class StoryCurtain : public RSprite {
 public:
  enum class Exit {
    Fade,  // Fades away, and then calls back.
    Cut,   // Calls back while it is still black, so that what follows can build itself unseen.
  };

  StoryCurtain(const std::string& html, Exit exit, Action onEnd);
};
