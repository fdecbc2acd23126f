// The amount chooser of the honour market: whole units up to a maximum, by arrows, the maximum button or a swipe.
// Every change raises Events::kChange.
#pragma once

#include "ui/base/RSprite.h"

class CRightLeftButton;
class PBmpButton;

class MarketSelectNumPanel : public RSprite {
 public:
  MarketSelectNumPanel(Ref<CBigImages> sheet, int unit, int maximum);

  // Sets both and goes back to 0.
  void update(int unit, int maximum);
  void setNum(int amount);
  int getNum() const { return num_; }
  // The whole units of the amount; 0 for a unit of 0.
  int getUnit() const { return unit_ == 0 ? 0 : num_ / unit_; }

  // The steps, as plain rules.
  static int stepUp(int amount, int unit, int maximum);
  static int stepDown(int amount, int unit);
  static int largest(int unit, int maximum);

 private:
  void showSteps();

  Ref<CRightLeftButton> arrows_;
  Ref<PBmpButton> max_;
  Ref<TextField> text_;
  int unit_;
  int maximum_;
  int num_ = 0;
  double swipedFrom_ = 0;
};
