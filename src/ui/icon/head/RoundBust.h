// A bust in a round frame, over whose upper half the head may rise.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class RoundBust : public RSprite {
 public:
  RoundBust(Point frameCenter, Point bustAt, double bustScale);

  void setIcon(int iconId);

 private:
  Ref<CSpriteImageCache> bust_;
};
