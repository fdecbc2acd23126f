// The time left of the defence, counting down from at least ten seconds; its end ends the defence.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;
class TextField;

namespace xiangyangkill {

class ActivityTimeShow : public RSprite {
 public:
  static constexpr int kShortest = 10;

  explicit ActivityTimeShow(Ref<CBigImages> sheet);

  // Restarts the countdown from the seconds, raised to ten.
  void update(int seconds);

 private:
  Ref<CBigImages> sheet_;
  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
};

}  // namespace xiangyangkill
