// The arrow that swings towards the award cards while one is to be picked. It starts hidden.
#pragma once

#include "ui/base/RSprite.h"

class RtArrow : public RSprite {
 public:
  RtArrow();

  void show();
  void hide();

 private:
  Ref<PSwfBitmap> picture_;
  double phase_ = 0;
  UniqueHandle swing_;
};
