// The month card opted in without days: the top-up, the opt-out, and a claim that sends the player to the top-up.
#pragma once

#include "ui/base/RSprite.h"

class YuekaYesUI : public RSprite {
 public:
  YuekaYesUI();
};
