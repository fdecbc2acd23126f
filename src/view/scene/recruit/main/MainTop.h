// The top of the main recruit panel: the button that starts a dice game for souls, and the player's balances.
#pragma once

#include "ui/base/RSprite.h"

class TopLeftBtn;

class MainTop : public RSprite {
 public:
  MainTop();

  void update(int grade, int silverPrice);

 private:
  Ref<TopLeftBtn> seekSouls_;
};
