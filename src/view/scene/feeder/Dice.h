// The board's die: it spins at least two seconds from a throw, and then until its face is known, and asks for the
// next event when it comes to rest.
#pragma once

#include "ui/base/RSprite.h"

namespace feeder {

class Dice : public RSprite {
 public:
  static constexpr Duration kLeastSpin = 2000ms;

  Dice();

  void play();
  void stop(int face);
  // Whether the die is at rest: no throw waits for its face or still spins, though its face be known.
  bool isClick() const { return stopped_ && !spinning_.active(); }
  void dispose() override;

 private:
  void spin();
  void showFace(int face);

  Ref<Bitmap> face_;
  int stopFace_ = 1;
  int64_t thrownAt_ = 0;
  bool stopped_ = true;
  int soundKey_ = -1;
  UniqueHandle spinning_;
};

}  // namespace feeder
