// The badges over the buildings, which follow the player's counters.
#pragma once

#include "gpu/base/CSprite3D.h"

class MainCityTipsLayer : public CSprite3D {
 public:
  MainCityTipsLayer();
};
