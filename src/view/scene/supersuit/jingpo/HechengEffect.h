// The light of a synthesis over the chosen matter stone: sparks rising on success, grey smoke on failure. It plays
// once and frees itself.
#pragma once

#include "gpu/base/CSprite3D.h"

class HechengEffect : public CSprite3D {
 public:
  HechengEffect(int kind, Sprite& holder, double x = 310, double y = 185, bool success = false);
};
