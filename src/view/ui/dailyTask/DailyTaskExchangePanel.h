// The scrolling list of the token exchange's offers; the first rows slide in one after another.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/dailyTask/InfoDailyTaskExchange.h"

class DailyTaskExchangePanel : public RSprite {
 public:
  static constexpr int kSlidingRows = 5;
  static constexpr double kRowPitch = 115;

  explicit DailyTaskExchangePanel(const std::vector<InfoDailyTaskExchange>& offers);
};
