// The voyage event of an island of the sea atlas on the far sea, standing five pixels deep.
#pragma once

#include "view/scene/voyage/sailing/DriftingEvent3D.h"

class EventIsland3D : public DriftingEvent3D {
 public:
  explicit EventIsland3D(const CTextureAtlas& atlas);
};
