// The chooser behind the back mountain's gate: three cards over a dimmed screen. Add it to the window layer; it closes
// itself.
#pragma once

#include "ui/base/RSprite.h"

class QsgEntrancePanel : public RSprite {
 public:
  QsgEntrancePanel();
};
