// The plus of an empty line-up slot, which pulses while the line-up may still change.
#pragma once

#include "ui/base/RSprite.h"

class PSwfLoaderButton;

namespace rescuegirls {

class PlusBtn : public RSprite {
 public:
  explicit PlusBtn(Action onClick);
  // Showing it starts the pulse, unless a run is under way; hiding it stops it.
  void show(bool visible);

 private:
  Ref<PSwfLoaderButton> button_;
  UniqueHandle pulse_;
  double angle_ = 0;
};

}  // namespace rescuegirls
