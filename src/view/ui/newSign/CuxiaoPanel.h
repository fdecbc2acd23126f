// The discount column of the card-flip sign-in: a heading, one countdown that follows the upper offer, and two cards.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;

class CuxiaoPanel : public RSprite {
 public:
  CuxiaoPanel();
  void dispose() override;

 private:
  Ref<PCountdown> countdown_;
};
