// The level-up banner: it shrinks in, stands for a moment, rises away and frees itself.
#pragma once

#include "core/scene/ITips.h"
#include "ui/base/RSprite.h"

class RUpgradeMC : public RSprite, public ITips {
 public:
  static constexpr int kPlayerLevel = 1;  // Any other kind is the inn's level.

  static void showRUpgradeMC(int kind, int level);

  RUpgradeMC(int kind, int level);
};
