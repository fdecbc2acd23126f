// Every entry of a region that any way of wandering can give, for the continuous mode.
#pragma once

#include "ui/base/RSprite.h"

class PScroll;

class YunyouAllReward : public RSprite {
 public:
  YunyouAllReward();

  void setId(int level);
  // The entries of a region that refreshes, boxes and encounters can all give, in table order.
  static std::vector<int> entriesOf(int level);

 private:
  Ref<Sprite> content_;
  Ref<PScroll> scroll_;
};
