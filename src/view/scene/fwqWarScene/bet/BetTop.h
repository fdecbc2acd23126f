// Above the pairs: the round and level group, the player's flowers and eggs, and the time left for guessing.
#pragma once

#include "ui/base/RSprite.h"

class FwqWarBetScene;
class PCountdown;

class BetTop : public RSprite {
 public:
  // `onTimeUp` runs once, when the time left reaches 0.
  BetTop(FwqWarBetScene& scene, Action onTimeUp);

  void update();

 private:
  void tick(int secondsLeft);
  void timeUp();

  FwqWarBetScene& scene_;
  Action onTimeUp_;
  Ref<TextField> flowers_;
  Ref<TextField> eggs_;
  Ref<TextField> time_;
  Ref<PCountdown> countdown_;
};
