// A cloud of the sea atlas drifting left over the sailing sea, one pixel a frame, never to return.
#pragma once

#include "gpu/base/CSprite3D.h"

class CTextureAtlas;

class Cloud3D : public CSprite3D {
 public:
  explicit Cloud3D(const CTextureAtlas& atlas, bool moving = true);
};
