// A pet that runs after another object whenever that has moved away.
#pragma once

#include "gpu/figure/CPet3D.h"

class CPetMove3D : public CPet3D {
 public:
  explicit CPetMove3D(int figureId);

  // Beyond `distance` the pet sets off, and it stops within half of that.
  void follow(Arg<DisplayObject> target, int distance);

 private:
  void watch();
  void step();
  void faceLikeTarget();

  Weak<DisplayObject> target_;
  int distance_ = 0;
  std::optional<Point> destination_;
};
