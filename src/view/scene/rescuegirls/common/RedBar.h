// The health bar of a rescue card: a fill seen through a window that grows with the health left.
#pragma once

#include "ui/base/RSprite.h"

class PSwfBitmap;

namespace rescuegirls {

class RedBar : public RSprite {
 public:
  static constexpr double kHeight = 52, kMinWidth = 40, kSpan = 200;

  RedBar();
  void update(double curr, double total);
  // The window's width for that health: 40 pixels at none, 240 when whole. Values are not clamped.
  static double windowWidth(double curr, double total);

 private:
  Ref<PSwfBitmap> fill_;
};

}  // namespace rescuegirls
