// Told the seconds left of the valley's automatic search at every tick of its countdown.
#pragma once

namespace animalvalley {

class ITimeObserver {
 public:
  virtual ~ITimeObserver() = default;
  virtual void updateSec(int secondsLeft) = 0;
};

}  // namespace animalvalley
