// The GPU half of a hill exploration: the sky, the hill, the ground disc that turns beneath the walking figure, and
// the player's own figure, which runs while the disc turns.
#pragma once

#include <functional>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CPlayer3D;

class DiscoveryScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr Duration kWalk = 3000ms;

  DiscoveryScene3D() : CSprite3D(false) {}
  void SSStart(int hill = 0);
  // Runs for a quarter turn of the ground, then stands and calls `arrived`. The walk is `owner`'s, the scene that
  // holds its controls while it lasts: it ends with that scene, and what is held is seen to wait for it.
  void Moving(Object& owner, std::function<void()> arrived);
  void dispose() override;

 private:
  Ref<CSprite3D> ground_;
  Ref<CPlayer3D> figure_;
  UniqueHandle turn_;
};
