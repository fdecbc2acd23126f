// The black start screen behind the publisher's login. Its button opens that login again after the player closed it.
#pragma once

#include "ui/base/RSprite.h"

class LoginButtonShow : public RSprite {
 public:
  static LoginButtonShow& getInstance() { return singleton<LoginButtonShow>(); }
  LoginButtonShow() : RSprite(true) {}

  void show(Sprite& layer, Action action);
  // Also takes the screen off its layer.
  void dispose() override;
};
