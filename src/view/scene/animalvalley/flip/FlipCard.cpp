/*
 * Shows one of two faces and turns between them by driving both from a single angle, 180 at the
 * start of a turn and 0 at its end.
 */
#include "view/scene/animalvalley/flip/FlipCard.h"

#include "platform/tween/Tween.h"

namespace {

constexpr double kFieldOfView = 50;
constexpr Duration kTurn = 500ms;

}  // namespace

FlipCard::FlipCard(Ref<DisplayObject> front, Ref<DisplayObject> back)
    : front_(addFace(std::move(front))), back_(addFace(std::move(back))) {
  setMouseEnabled(false);
  turnTo(0);
}

Ref<RSprite> FlipCard::addFace(Ref<DisplayObject> face) {
  const auto side = add<RSprite>();
  side->setPerspective(Perspective{{}, kFieldOfView});
  if (face) side->addChild(face);
  return side;
}

void FlipCard::setIsFront(bool isFront) {
  if (isFront == isFront_) return;
  isFront_ = isFront;
  turn_ = tweenValue(180, 0, kTurn, [this](double degrees) { turnTo(degrees); }, {.ease = Ease::CubicOut});
}

void FlipCard::flipChange() {
  // A turn still running would go on setting angles after the jump to the back.
  turn_.cancel();
  isFront_ = false;
  turnTo(0);
}

void FlipCard::turnTo(double degrees) {
  const auto turn = [](RSprite& side, double angle) {
    side.setRotationY(angle);
    side.setVisible(angle < 90);
  };
  // The faces stay 180 degrees apart: at 60 the wanted one stands at 60, visible, and the other at
  // 120, hidden.
  turn(isFront_ ? *front_ : *back_, degrees);
  turn(isFront_ ? *back_ : *front_, 180 - degrees);
}
