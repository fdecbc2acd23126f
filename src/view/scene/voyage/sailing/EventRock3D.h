// The voyage event of a reef of the sea atlas, standing five pixels deep, drifting with the sea.
#pragma once

#include "view/scene/voyage/sailing/DriftingEvent3D.h"

class EventRock3D : public DriftingEvent3D {
 public:
  explicit EventRock3D(const CTextureAtlas& atlas);
};
