// The first step of the automatic search: what the hill may yield, six to a page, and the start.
#pragma once

#include "ui/base/RSprite.h"

struct AnimalBtnData;

class AutoObj1 : public RSprite {
 public:
  explicit AutoObj1(Ref<AnimalBtnData> hill);

 private:
  void start();

  Ref<AnimalBtnData> hill_;
};
