// The shortcuts that a developer start adds to the top bar.
#pragma once

#include "ui/base/RSprite.h"

class myTest : public RSprite {
 public:
  myTest();
};
