// A card with two faces, centred on its origin, that turns over in perspective about its vertical axis. The front shows
// first. While it turns it takes no input.
//
//   card_ = addAt<RFlipCard>(at);
//   card_->front().addChild(cover);
//   card_->back().addChild(face);
//   card_->setIsFront(false);
#pragma once

#include "ui/base/RSprite.h"

class RFlipCard : public RSprite {
 public:
  // With `takesInput`, the card takes input once it rests; its faces take none unless they are told to.
  // How long a turn takes.
  static constexpr Duration kTurn = 500ms;

  explicit RFlipCard(bool takesInput = false);

  RSprite& front() { return *front_; }
  RSprite& back() { return *back_; }
  bool isFront() const { return isFront_; }
  // Turns over to that face, unless it shows already.
  void setIsFront(bool isFront);
  // Shows that face at once, ending a turn.
  void showFace(bool isFront);

 private:
  Ref<RSprite> addFace();
  // The angle of the face that is to show; the other one follows.
  void turnTo(double degrees);

  bool takesInput_;
  Ref<RSprite> front_, back_;
  bool isFront_ = true;
  UniqueHandle turn_;
};
