// The cover while the boss comes: a band slides in with the banner and the seconds left, and the controls beneath take
// no touches until it has counted down past 0.
#pragma once

#include "ui/base/RSprite.h"

class CBmpNumEasy;

namespace xiangyangkill {

class XiangyangBossComing : public RSprite {
 public:
  explicit XiangyangBossComing(Action onEnd);

  // Starts again from the seconds while a countdown runs.
  void show(int seconds = 10);
  void hide();
  void dispose() override;

 private:
  void build();
  void tick();
  void centreNumber();

  Action onEnd_;
  int seconds_ = 0;
  Ref<RSprite> cover_;
  Ref<Sprite> band_;
  Ref<RSprite> holder_;
  Ref<Bitmap> banner_;
  Ref<CBmpNumEasy> number_;
  UniqueHandle tick_;
  UniqueHandle slide_;
};

}  // namespace xiangyangkill
