// The voyage event of fog: three banks of fog over the ships, the largest at the screen's bottom left.
#pragma once

#include "gpu/base/CSprite3D.h"

class EventFog3D : public CSprite3D {
 public:
  EventFog3D();
};
