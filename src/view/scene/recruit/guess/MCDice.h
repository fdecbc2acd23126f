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
  void reveal(const DiceFaces& faces);

 private:
  Ref<MovieClip> clip_;
};
