// The tip of the board's reward buff: how much the board's awards change.
#pragma once

#include <string>

#include "ui/tips/RTipsData.h"

namespace feeder {

class TipsReward : public RTipsData {
 public:
  explicit TipsReward(double rewardBuff);

  void update() override;

 private:
  std::string line_;
};

}  // namespace feeder
