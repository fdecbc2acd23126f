// The slash game's thrower: waves of targets flung up from below under integer gravity, the blade's segments tested
// against them, cut targets split in two halves, and runs of quick cuts reported as combos.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"
#include "view/scene/assassination/IKillObserver.h"

namespace assassination {

class SParticleBase;

struct ItemHit {
  int type = 0;
  double xpos = 0;
  double ypos = 0;
};

class SEmitter : public CSprite3D, public IKillObserver {
 public:
  static constexpr DataEventType<ItemHit> ITEM_HIT{"item_hit", true};
  static constexpr DataEventType<int> COMBO_EVNET{"combo_event", true};
  static constexpr int kReserve = 50;
  static constexpr Duration kComboWindow = 200ms;

  SEmitter();
  ~SEmitter() override;
  void dispose() override;

  void start();
  void stop();
  void updateTick(double seconds) override;
  int flying() const { return static_cast<int>(flying_.size()); }

 private:
  void makeReserve();
  void throwWave(int passedMs);
  void launch(int kind, int delay);
  void move();
  void hitTest();
  void cut(const Ref<SParticleBase>& target, double angle);
  void retire(const Ref<SParticleBase>& target);

  std::vector<Ref<SParticleBase>> reserve_;
  std::vector<Ref<SParticleBase>> flying_;
  double width_ = 0, height_ = 0;
  int clock_ = 0;
  int index_ = 0;
  bool running_ = false;
  int run_ = 0;
  UniqueHandle comboTimer_;
};

}  // namespace assassination
