// The port's bottom strip: the cargo load and voyage tokens, the tavern and the market, and setting sail.
#pragma once

#include "ui/base/RSprite.h"

class MainBotPanel : public RSprite {
 public:
  MainBotPanel();
};
