// The one-key panel's view of a run under way: the time left, counting down, and the finish-now button.
#pragma once

#include "ui/base/RSprite.h"

class PCountdown;

namespace oneKeyBranch {

class PanelProgress : public RSprite {
 public:
  explicit PanelProgress(int seconds);

 private:
  Ref<PCountdown> clock_;
};

}  // namespace oneKeyBranch
