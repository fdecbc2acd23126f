// The player's silver (type 0) or gold (type 1) on the GPU layer, redrawn at every change of the player.
#pragma once

#include "gpu/base/CSprite3D.h"

class CText3DCache;

class ComSilverGold : public CSprite3D {
 public:
  enum Type { kSilver = 0, kGold = 1 };

  explicit ComSilverGold(int type = kSilver);

 private:
  void redraw();

  int type_;
  Ref<CText3DCache> number_;
};
