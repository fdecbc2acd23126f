// How a fighter's life is cut into the three equal layers of its bar.
#pragma once

class HpLayers {
 public:
  static constexpr int kTopLayer = 2;

  struct Level {
    int layer = 0;
    double percentage = 0;  // Of that layer; the top one may run over.
  };

  HpLayers() = default;
  // `extraHp` is the share of the maximum that a pet's potential adds.
  HpLayers(double maxHp, int extraHp);

  Level levelOf(double hp) const;
  // What a fighter shows as it enters, before its pet's potential has taken effect.
  double hpAtEntry(double hp) const;

 private:
  double size_ = 1'000'000;
  int extraHp_ = 0;
};
