// The inn's bottom bar: the player's gold and silver, the inn's experience and its level in stars.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ProgressBarRed;

namespace newHotel {

class Down : public RSprite {
 public:
  Down();

  void update(const Value& content);
  int bigStars() const { return big_; }
  int smallStars() const { return small_; }

 private:
  Ref<ProgressBarRed> bar_;
  Ref<RSprite> stars_;
  int big_ = 0;
  int small_ = 0;
};

}  // namespace newHotel
