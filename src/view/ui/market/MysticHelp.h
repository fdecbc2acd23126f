// The mystic trader's help: a picture explaining his tokens, with the two figures of the trader's answer.
#pragma once

#include "ui/base/RSprite.h"

class MarketUI;

class MysticHelp : public RSprite {
 public:
  explicit MysticHelp(MarketUI& market);
};
