// The Korean publisher's logo: an animation on white with its jingle. It then calls back and goes.
#pragma once

#include "ui/base/RSprite.h"

class LogoKorea : public RSprite {
 public:
  explicit LogoKorea(Action done);

 private:
  void play();
  void finish();

  Action done_;
  Ref<CBigImages> sheet_;
};
