// The three rounds of a dice game with their prizes, the current one highlighted.
#pragma once

#include "model/recruit/DiceGame.h"
#include "ui/base/RSprite.h"

class TimeBoard;

class TimeBoardBar : public RSprite {
 public:
  explicit TimeBoardBar(const DiceGame& game);

  // From 0.
  void setState(int round);

 private:
  std::vector<Ref<TimeBoard>> boards_;
};
