/*
 * Derives both faces from a single angle, which a tween takes from 180 to 0, and shows whichever
 * face is turned less than 90 degrees.
 */
#include "ui/effects/RFlipCard.h"

#include "platform/tween/Tween.h"

namespace {

constexpr double kFieldOfView = 50;

}  // namespace

RFlipCard::RFlipCard(bool takesInput) : RSprite(takesInput), takesInput_(takesInput) {
  front_ = addFace();
  back_ = addFace();
  turnTo(0);
}

Ref<RSprite> RFlipCard::addFace() {
  const auto face = add<RSprite>();
  face->setPerspective(Perspective{{}, kFieldOfView});
  return face;
}

void RFlipCard::setIsFront(bool isFront) {
  if (isFront == isFront_) return;
  // Set before the turn, because `turnTo` measures from the new face: at 180 the old one still
  // lies flat and visible, at 60 the new one shows and the old stands at 120, hidden.
  isFront_ = isFront;
  setMouseEvent(false, InputOff::kHeld);
  turn_ = tweenValue(180, 0, kTurn, [this](double degrees) { turnTo(degrees); },
                     {.ease = Ease::CubicOut, .onComplete = [this] { setMouseEvent(takesInput_); }});
}

void RFlipCard::showFace(bool isFront) {
  turn_.cancel();
  isFront_ = isFront;
  // Restores input itself instead of relying on the completion of the turn just cancelled.
  setMouseEvent(takesInput_);
  turnTo(0);
}

void RFlipCard::turnTo(double degrees) {
  const auto turn = [](RSprite& face, double angle) {
    face.setRotationY(angle);
    face.setVisible(angle < 90);
  };
  turn(isFront_ ? *front_ : *back_, degrees);
  turn(isFront_ ? *back_ : *front_, 180 - degrees);
}
