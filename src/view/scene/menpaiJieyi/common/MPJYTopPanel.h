// The brotherhood's top bar: the way to the sect's inner arts and the sect's name once inner arts are open, the
// title, the hero roster and the way back to the sect choice.
#pragma once

#include "ui/base/RSprite.h"

class MPJYTopPanel : public RSprite {
 public:
  static constexpr int kInnerArtSystem = 5070;

  MPJYTopPanel();

  // The roster button's left edge, clear of the close button.
  static double rosterX();
};
