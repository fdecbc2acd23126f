// One offer of the token exchange: the goods, their price in tokens, a count and the exchange button.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dailyTask/InfoDailyTaskExchange.h"

class SAccelerateSteper;

class DailyTaskExchangeBox : public RSprite {
 public:
  static constexpr int kMostUnits = 999;

  explicit DailyTaskExchangeBox(InfoDailyTaskExchange offer);

 private:
  void exchange();

  const InfoDailyTaskExchange offer_;
  Ref<SAccelerateSteper> count_;
};
