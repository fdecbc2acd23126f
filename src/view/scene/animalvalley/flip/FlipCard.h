// A card with two faces that turns over in perspective about its vertical axis. It takes no input.
#pragma once

#include "ui/base/RSprite.h"

class FlipCard : public RSprite {
 public:
  // Both faces are centred on the card's origin; the front shows first.
  FlipCard(Ref<DisplayObject> front, Ref<DisplayObject> back);

  bool isFront() const { return isFront_; }
  // Turns over to that face, unless it shows already.
  void setIsFront(bool isFront);
  // Shows the back at once.
  void flipChange();

  double xx = 0;          // The card's slot in the fan.
  double xxInterval = 0;  // Its step as the fan settles.

 private:
  Ref<RSprite> addFace(Ref<DisplayObject> face);
  void turnTo(double degrees);

  Ref<RSprite> front_, back_;
  bool isFront_ = true;
  UniqueHandle turn_;
};
