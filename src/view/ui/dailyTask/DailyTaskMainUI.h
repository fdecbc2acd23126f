// The main view of the daily tasks: the token bar, the task cards and the refresh and share bar.
#pragma once

#include "ui/base/RSprite.h"

class DailyTaskMainUI : public RSprite {
 public:
  DailyTaskMainUI();
};
