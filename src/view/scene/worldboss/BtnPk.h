// The world boss's big fight button, with a bobbing arrow over it; a tap on it, or up to 70 pixels above it, fights.
#pragma once

#include "ui/base/RSprite.h"

class PSwfBitmap;

class BtnPk : public RSprite {
 public:
  static constexpr double kReachAbove = 70;

  BtnPk();
  void dispose() override;

 private:
  Ref<Bitmap> button_;
  Ref<PSwfBitmap> arrow_;
  double angle_ = 0;
};
