// Edition 6's opening: its picture for a second, then the publisher's logo animation.
#pragma once

#include "ui/base/RSprite.h"

class LogoShow : public RSprite {
 public:
  // At the end it raises Events::kComplete, goes, and calls back.
  explicit LogoShow(Action done);

 private:
  void showPicture(Ref<BitmapData> pixels);
  void finish();

  Action done_;
};
