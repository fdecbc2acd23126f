// The one-key panel's view before a run: the explanation and the start button.
#pragma once

#include "ui/base/RSprite.h"

namespace oneKeyBranch {

class PanelStart : public RSprite {
 public:
  PanelStart();
};

}  // namespace oneKeyBranch
