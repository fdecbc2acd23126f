// A pet that runs after another object whenever that has moved away, and comes to rest where its name stands clear
// of the names of the figures about it.
#pragma once

#include "gpu/figure/CPet3D.h"

class CPetMove3D : public CPet3D {
 public:
  explicit CPetMove3D(int figureId);

  // Beyond `distance` the pet sets off, and it stops within half of that, or where its name finds room.
  void follow(Arg<DisplayObject> target, int distance);

 private:
  void watch();
  void step();
  void faceLikeTarget();
  bool nameMeetsAnother(double at, double margin) const;
  void restAt(double targetX, double wanted);
  std::optional<double> clearPlaceNear(double targetX, double wanted, double limit) const;

  Weak<DisplayObject> target_;
  int distance_ = 0;
  double reach_ = 0;  // How far it may stand from the target, where its name found room no nearer.
  std::optional<Point> destination_;
};
