// The dice cup: it shakes, waits closed for the call, and is lifted off three dice.
#pragma once

#include "model/recruit/DiceGame.h"
#include "ui/base/RSprite.h"

class MovieClip;

class MCDice : public RSprite {
 public:
  // The shake has ended.
  static constexpr EventType<> kDiceGuess{"DiceGuess"};
  static constexpr Size kSize{300, 300};

  // Shakes as soon as its movie has loaded.
  MCDice();

  void shake();
  // Sets the faces and lifts the cup off them; `onLifted` runs once the cup is gone, so that what is said of the
  // faces stands clear of it.
  void reveal(const DiceFaces& faces, Action onLifted);

 private:
  Ref<MovieClip> clip_;
  Action revealed_;
};
