// The time left for bids on the spoils, counting down from at least ten seconds; its end closes the bidding.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;
class TextField;

namespace xiangyangkillaward {

class TimeShow : public RSprite {
 public:
  static constexpr int kShortest = 10;

  TimeShow(const Ref<CBigImages>& sheet, Action onEnd);

  // Restarts the countdown from the seconds, raised to ten.
  void update(int seconds);

 private:
  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
  Action onEnd_;
};

}  // namespace xiangyangkillaward
