// The month card before the player has opted in: the activation, and a claim that offers the activation instead.
#pragma once

#include "ui/base/RSprite.h"

class YuekaNotUI : public RSprite {
 public:
  YuekaNotUI();
};
