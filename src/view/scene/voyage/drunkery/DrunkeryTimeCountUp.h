// How long ago a price was shared, counting up by one on each second of the voyage's countdown.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/voyage/dataModel/ITimeObserver.h"

class DrunkeryTimeCountUp : public RSprite, public ITimeObserver {
 public:
  static constexpr double kWidth = 137;

  explicit DrunkeryTimeCountUp(int seconds);

  void updateSec(int seconds);
  void updateTime(int) override { showNext(); }
  int value() const { return value_; }
  void dispose() override;

 private:
  void showNext();

  int value_ = 0;
  Ref<TextField> text_;
};
