// The fog that drifts over the city. Its field is larger than the ground, so it passes faster when the city is dragged.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

class Image;
class Texture;

class MainCitySky : public CSprite3D {
 public:
  explicit MainCitySky(const Ref<Texture>& fog);

  // Takes the place that goes with this position of the ground.
  void reset(Point ground);

 private:
  struct Wisp {
    Ref<Image> image;
    double speed;  // Pixels a frame.
  };

  void drift();

  std::vector<Wisp> wisps_;
};
