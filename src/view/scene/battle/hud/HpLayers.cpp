/*
 * Takes the fighter's own life as the layer size where three such layers roughly hold the maximum,
 * otherwise just over a third of it.
 */
#include "view/scene/battle/hud/HpLayers.h"

#include <cmath>

#include "platform/data/Numbers.h"

HpLayers::HpLayers(double maxHp, int extraHp) : extraHp_(extraHp) {
  const double ownHp = maxHp - extraHp;
  size_ = ownHp >= std::floor(extraHp / 2.0) ? ownHp : maxHp / 3 + 1;
}

HpLayers::Level HpLayers::levelOf(double hp) const {
  int layer = 0;
  // Exactly one full layer stays at 100 percent and does not open the next at 0.
  for (; layer < kTopLayer && hp > size_; ++layer) hp -= size_;
  return {layer, safeRatio(hp * 100, size_)};
}

double HpLayers::hpAtEntry(double hp) const {
  const double ownHp = std::trunc(hp - extraHp_);
  return ownHp <= size_ && hp >= size_ ? size_ : ownHp;
}
