// The world boss's hit points: a bar of three coloured layers, each a third of the maximum, the boss's name, and a
// number that rises for every drop. An update below the maximum also makes the boss flinch.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class Bitmap;

class BossBloodBar : public RSprite {
 public:
  static constexpr double kFillWidth = 330;

  // Which of the three layers shows, and how much of it. Layer n holds the hit points above (n - 1) thirds, so the top
  // layer is full at full health and an empty lower layer never shows; below three hit points it is one layer.
  struct Layers {
    int count = 1;
    double filled = 0;
    double size = 0;
  };
  static Layers layersOf(double current, double total);

  BossBloodBar();

  void update(double currBlood, double totalBlood);
  double currBlood() const { return currBlood_; }
  void updateBossName(const std::string& name);
  void dispose() override;

 private:
  void showFill(double fraction);

  double currBlood_ = 0;
  double totalBlood_ = 0;
  double shownFraction_ = 0;
  Ref<Bitmap> under_;
  Ref<Bitmap> fill_;
  Ref<TextField> amount_;
  Ref<TextField> name_;
  Ref<RSprite> numbers_;
  UniqueHandle slide_;
};
