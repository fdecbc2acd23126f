// The sideways strip of the tournament's cards: as wide as the screen, centred on it, dragged along; cards farther
// than 700 px outside it leave the display until they come near.
#pragma once

#include "platform/base/Ref.h"

class PScroll;
class PScrollContainer;
class RSprite;

struct SideStrip {
  static SideStrip add(RSprite& parent, double height);

  Ref<PScroll> scroll;
  Ref<PScrollContainer> content;
};
