// How long ago a price was shared, counting up by one each second on a clock of its own: it runs wherever the tavern
// was opened from, whether or not the voyage's countdown runs or stands while it asks for the next period.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;

class DrunkeryTimeCountUp : public RSprite {
 public:
  static constexpr double kWidth = 137;

  explicit DrunkeryTimeCountUp(int seconds);

  // Shows the seconds now, and counts up from them.
  void updateSec(int seconds);
  void dispose() override;

 private:
  Ref<TextField> text_;
  Ref<PCountdown> clock_;
};
