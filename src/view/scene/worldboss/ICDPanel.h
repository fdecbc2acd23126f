// A panel of the world boss's mask: the wait for the start, the revive cool-down or the notice that the event is not
// open. The first two count their seconds down in clock digits.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumLoad;
class PCountdown;

class ICDPanel : public RSprite {
 public:
  using RSprite::RSprite;

  // Adds the panel to `holder` with its centre at (x, y) and starts its countdown; only once.
  void show(Sprite* holder, double x, double y, int seconds = 0);
  void dispose() override;

  int secondsLeft() const { return secondsLeft_; }

 protected:
  virtual void shown(int seconds) {}
  // Called by panels with a clock: the digits follow the countdown, and `onEnd` runs at 0.
  void countDown(int seconds, Action onEnd);
  void addClock(Point centre);

 private:
  Ref<CBmpNumLoad> digits_;
  Point clockCentre_;
  Ref<PCountdown> countdown_;
  int secondsLeft_ = 0;
};
