// The bar of an automatic search: it fills from the left as the time runs out, beside the time left in digits.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/animalvalley/ITimeObserver.h"

class CBmpNumLoad;

class TimeBar : public RSprite, public animalvalley::ITimeObserver {
 public:
  // The part of the bar filled with that much left of the whole; empty when the whole is unknown.
  static double filled(int secondsLeft, int whole);

  explicit TimeBar(Action onFinish = {});
  void updateSec(int secondsLeft) override;
  void dispose() override;

 private:
  Action onFinish_;
  int whole_ = 0;
  Ref<Bitmap> fill_;
  Ref<CBmpNumLoad> digits_;
};
