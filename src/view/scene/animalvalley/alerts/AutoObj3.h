// The last step of the automatic search: what it found, three to a row, and the button that collects it.
#pragma once

#include "ui/base/RSprite.h"

struct AnimalBtnData;

class AutoObj3 : public RSprite {
 public:
  // Where the i-th find stands in the list.
  static Point cellAt(int index);

  explicit AutoObj3(Ref<AnimalBtnData> hill);

 private:
  void collect();

  Ref<AnimalBtnData> hill_;
};
