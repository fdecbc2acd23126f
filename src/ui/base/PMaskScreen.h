// A dimming cover over the whole game area, with clear holes.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PMaskScreen : public RSprite {
 public:
  // Without `catchAll`, a press in a hole reaches what lies below.
  explicit PMaskScreen(const std::vector<Rect>& holes = {}, bool catchAll = true);
};
