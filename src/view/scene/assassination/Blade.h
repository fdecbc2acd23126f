// The slash game's blade: while the finger is down, each frame adds a segment from the last point to the finger,
// and the segments fade over the next frames. It lies on the classic layer, over the whole game.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/assassination/IKillObserver.h"

namespace assassination {

class Blade : public RSprite, public IKillObserver {
 public:
  Blade();
  void dispose() override;

  void start();
  void stop();
  void updateTick(double seconds) override;

 private:
  Ref<RSprite> lines_;
  int _cacheX = 0, _cacheY = 0;
  bool pressed_ = false;
  int _frames = 4;
  int _tempFrames = 0;
  UniqueHandle down_;
  UniqueHandle up_;
};

}  // namespace assassination
