// A quantity stepper for an offer, from 1 to 100.
#pragma once

#include "ui/base/RSprite.h"

class SelectNUM : public RSprite {
 public:
  explicit SelectNUM(Ref<DisplayObject> picture);

  int NUM() const { return number_; }

 private:
  Ref<DisplayObject> addArrow(double x, int step);

  int number_ = 1;
  Ref<TextField> label_;
};
