// The top bar of the daily tasks: a hint, the token count and the way to the token exchange.
#pragma once

#include "ui/base/RSprite.h"

class DailyTaskTop : public RSprite {
 public:
  DailyTaskTop();
  void dispose() override;
};
