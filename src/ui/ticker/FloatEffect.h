// Lets an icon fly to where a gain goes, and vanish. It ends early, with no call, when its container is disposed.
#pragma once

#include "platform/display/Sprite.h"

namespace FloatEffect {

struct Flight {
  Point from;
  Point to;
  Ref<DisplayObject> icon;  // Empty: a spark.
  Ref<Sprite> container;    // Empty: the game box.
  Action onEnd;
  bool fades = true;
};

// Rises, flies and fades. A start coordinate of 0 means the middle of the screen.
void showFloadEffect(Flight flight);
// Shorter, with no rise.
void fly(Flight flight);

}  // namespace FloatEffect
