// The voyage event of a wreck: the wrecked ship's picture, standing on the lane, drifting with the sea.
#pragma once

#include "view/scene/voyage/sailing/DriftingEvent3D.h"

class EventShipwrecks3D : public DriftingEvent3D {
 public:
  EventShipwrecks3D();
};
