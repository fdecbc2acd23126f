// A number on its way to the bar that counts it: a plain container that carries the number's picture and is disposed
// when it lands. It flies in the layer of floating messages, over the dialog that it leaves.
#pragma once

#include "ui/base/RSprite.h"

class ABFlyObject : public RSprite {
 public:
  // To the alliance's points in the top bar, or to the player's contribution in the bottom bar.
  enum Kind { kPoints = 1, kContribution = 2 };

  static constexpr Point kBend{750, 300};
  static constexpr Duration kFlight = 1s;

  // Puts `picture` at `from` and flies it to `to`, both on the stage, bending through kBend. The flight belongs to its
  // layer, so it lands even when the dialog that started it has closed.
  static Ref<ABFlyObject> fly(Arg<DisplayObject> picture, Point from, Point to);
};
