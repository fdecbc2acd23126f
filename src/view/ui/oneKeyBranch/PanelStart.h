// The one-key panel's view before a run: the explanation and the start button.
#pragma once

#include "ui/base/RSprite.h"

namespace oneKeyBranch {

class PanelStart : public RSprite {
 public:
  // Without a quest chosen the start button is greyed.
  explicit PanelStart(bool canStart);
};

}  // namespace oneKeyBranch
