// The activity-token icon with its tooltip and the player's count beside it, which follows the panel's count.
#pragma once

#include "ui/base/RSprite.h"

class TokenCount : public RSprite {
 public:
  TokenCount();
  const Ref<RSprite>& icon() const { return icon_; }

 private:
  void redraw();

  Ref<RSprite> icon_;
  Ref<TextField> count_;
};
