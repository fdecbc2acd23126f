// The particles of one season, on the GPU layer. They move by frames, when the manager says so.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class SeasonEffectBase : public CSprite3D {
 public:
  // The particles live in a band of this width.
  explicit SeasonEffectBase(int width) : CSprite3D(false), width_(width) {}

  // Advances every particle by one frame.
  virtual void update() = 0;

 protected:
  struct Particle {
    Ref<DisplayObject> image;
    Point step;
    double spin = 0;  // Degrees a frame.
    int delay = 0;    // The frames that it still waits, hidden.
  };

  int width_;
  std::vector<Particle> particles_;
};
