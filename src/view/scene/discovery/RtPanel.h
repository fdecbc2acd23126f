// What an exploration of the hills may bring: a few resources with a line each, and the two favourite items.
#pragma once

#include "ui/base/RSprite.h"

class RtPanel : public RSprite {
 public:
  RtPanel();
};
