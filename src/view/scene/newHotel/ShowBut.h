// The inn's action column: attract guests (free, with a daily allowance and a wait), skip the wait or attract for
// gold, the mystery shop, the plaque, and the steward.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PBmpButton;
class PCountdown;
class PJumpUpDown;
class TextField;

namespace newHotel {

class HotelStewarButton;

class ShowBut : public RSprite {
 public:
  static constexpr int kAttractPoint = 101411;
  // Seconds the attract waits beyond the server's time.
  static constexpr int kWaitMargin = 5;

  ShowBut();

  void update(const Value& content);
  void setStewardStatus(int status);
  void disposeSteward();

  Ref<HotelStewarButton> hotelStewarButton;
  const Ref<PBmpButton>& attract() const { return attract_; }
  const Ref<PBmpButton>& nextAttract() const { return next_; }
  const Ref<PBmpButton>& goldAttract() const { return gold_; }
  const Ref<PBmpButton>& shopButton() const { return shop_; }
  const Ref<TextField>& clock() const { return clock_; }
  const Ref<CBmpNumEasy>& attractsLeft() const { return left_; }

 private:
  void attractTapped();
  void goldAttractTapped();
  void nextAttractTapped();
  void waitEnded();

  Ref<PBmpButton> attract_;
  Ref<PBmpButton> next_;
  Ref<PBmpButton> gold_;
  Ref<PBmpButton> plaque_;
  Ref<PBmpButton> shop_;
  Ref<TextField> clock_;
  Ref<RSprite> bubble_;
  Ref<CBmpNumEasy> left_;
  Ref<PJumpUpDown> bob_;
  Ref<PCountdown> wait_;
};

}  // namespace newHotel
