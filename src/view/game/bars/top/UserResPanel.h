// The player's six balances, in the top bar's drop-down.
#pragma once

#include "ui/base/RSprite.h"

class UserResPanel : public RSprite {
 public:
  UserResPanel();
};
