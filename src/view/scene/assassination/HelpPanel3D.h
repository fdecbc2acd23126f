// The slash game's help on the first play: a dark cover with the help picture, closed by a touch.
#pragma once

#include "gpu/base/CSprite3D.h"

namespace assassination {

class HelpPanel3D : public CSprite3D {
 public:
  explicit HelpPanel3D(Action onClose);
};

}  // namespace assassination
