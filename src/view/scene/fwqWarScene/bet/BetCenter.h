// The pair on show, its two contestant boxes either side of the "VS", its number, and the arrows to the others.
#pragma once

#include "ui/base/RSprite.h"

class BetNpcBox;
class CBmpNumEasy;
class FwqWarBetScene;
class PSwfLoaderButton;

class BetCenter : public RSprite {
 public:
  explicit BetCenter(FwqWarBetScene& scene);

  // Shows the pair at `index`.
  void update();

  int index() const { return index_; }
  const Ref<PSwfLoaderButton>& previous() const { return previous_; }
  const Ref<PSwfLoaderButton>& next() const { return next_; }

 private:
  void turn(int step);
  void showNumber(int number);

  FwqWarBetScene& scene_;
  int index_ = 0;
  Ref<BetNpcBox> boxes_[2];
  Point places_[2];
  Ref<RSprite> caption_;
  Ref<CBmpNumEasy> number_;
  double middle_ = 0;
  Ref<PSwfLoaderButton> previous_;
  Ref<PSwfLoaderButton> next_;
};
