// Told the seconds left of the valley's automatic search at every tick of its countdown.
#pragma once

class ITimeObserver {
 public:
  virtual ~ITimeObserver() = default;
  virtual void updateSec(int secondsLeft) = 0;
};
