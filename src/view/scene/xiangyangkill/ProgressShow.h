// The number of the wave under way, in the sheet's digits between its two words; a new wave pops in.
#pragma once

#include "ui/base/RSprite.h"

namespace xiangyangkill {

class ProgressShow : public RSprite {
 public:
  explicit ProgressShow(Ref<CBigImages> sheet);

  // The wave already shown changes nothing.
  void update(int wave);

 private:
  Ref<CBigImages> sheet_;
  Ref<Bitmap> before_;
  Ref<Bitmap> after_;
  Ref<RSprite> digits_;
  int shown_ = -1;
};

}  // namespace xiangyangkill
