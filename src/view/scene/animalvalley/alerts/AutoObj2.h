// The second step of the automatic search: the hill, the time left on its bar, and the finish for gold.
#pragma once

#include "ui/base/RSprite.h"

struct AnimalBtnData;

class AutoObj2 : public RSprite {
 public:
  explicit AutoObj2(Ref<AnimalBtnData> hill);

 private:
  Ref<AnimalBtnData> hill_;
};
