// The voyage event of the pirate ship, its bottom forty pixels above the lane, closing in twice as fast as the sea.
#pragma once

#include "view/scene/voyage/sailing/DriftingEvent3D.h"

class EventPirate3D : public DriftingEvent3D {
 public:
  explicit EventPirate3D(const CTextureAtlas& atlas);
};
