// The inn level notice: what a level brings, after a level-up or when the player taps the inn's title.
#pragma once

#include "ui/base/RSprite.h"

namespace newHotel {

class UpdateShow : public RSprite {
 public:
  enum Kind { kLevelUp = 1, kInformation = 2 };

  // Builds the notice and queues its dialog.
  static void open(int level, int kind = kLevelUp);

  UpdateShow(int level, int kind);

  int lines() const { return lines_; }

 private:
  int lines_ = 0;
};

}  // namespace newHotel
