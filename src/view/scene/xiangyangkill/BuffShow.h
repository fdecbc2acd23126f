// The bonus that the cards played so far give, as an icon whose tip tells it in whole percent; hidden without one.
#pragma once

#include "ui/base/RSprite.h"

namespace xiangyangkill {

class BuffShow : public RSprite {
 public:
  explicit BuffShow(Ref<CBigImages> sheet);

  // A fraction: 0.155 is 15 %.
  void update(double bonus);

  // The whole percent of a bonus.
  static int percent(double bonus);

 private:
  Ref<Bitmap> icon_;
};

}  // namespace xiangyangkill
