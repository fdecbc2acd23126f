// What the slash game's scene ticks once a display frame: the blade and the emitter.
#pragma once

class IKillObserver {
 public:
  virtual ~IKillObserver() = default;
  virtual void updateTick(double seconds) = 0;
};
