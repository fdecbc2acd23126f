// One room place of the inn. An occupied room counts its guest's time down and turns dirty by itself; a tap cleans a
// dirty room or opens the next place for gold.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class PCountdown;
class TextField;

namespace newHotel {

class RoomBox : public RSprite {
 public:
  static constexpr int kToOpenId = -1;
  static constexpr int kClosedId = -2;
  // Seconds an occupied room waits beyond the server's time, so that its guest has surely left.
  static constexpr int kLeaveMargin = 10;

  RoomBox();

  void update(const Value& entry, bool firstFree = false);
  void setTimeType(int state, int seconds);
  void dispose() override;

  int id = kClosedId;
  int type = 0;
  const Ref<TextField>& clock() const { return clock_; }

 private:
  void tapped();
  void letTaps();
  void askOpenPrice();

  Ref<Bitmap> picture_;
  Ref<TextField> clock_;
  Ref<PCountdown> countdown_;
};

}  // namespace newHotel
