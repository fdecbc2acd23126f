// The tip of the board's reward buff: how much the board's awards change.
#pragma once

#include "ui/tips/RTipsData.h"

namespace feeder {

class TipsReward : public RTipsData {
 public:
  explicit TipsReward(double rewardBuff);
};

}  // namespace feeder
