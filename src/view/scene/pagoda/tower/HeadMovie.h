// A marker over a pagoda floor, centred on its origin: still, or bobbing down and back about every 21 frames.
#pragma once

#include "ui/base/RSprite.h"

class BitmapData;

class HeadMovie : public RSprite {
 public:
  HeadMovie(Ref<BitmapData> picture, bool autoPlay = false, double change = 20);

  double imageY() const;

 private:
  Ref<Bitmap> image_;
  double phase_ = 0;
};
