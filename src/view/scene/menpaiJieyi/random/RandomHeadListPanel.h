// The random pick in two rows of five, with the reshuffle cell after a full pick of nine.
#pragma once

#include "ui/base/RSprite.h"

class RandomHeadListPanel : public RSprite {
 public:
  RandomHeadListPanel();

  // Where slot `index` stands on the background.
  static Point slotAt(int index);

 private:
  void rebuild();

  Ref<RSprite> cells_;
};
