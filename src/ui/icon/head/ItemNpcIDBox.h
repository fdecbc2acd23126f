// A hero's head in a square frame. An id without a row shows the frame alone.
#pragma once

#include "ui/base/RSprite.h"

class ItemNpcIDBox : public RSprite {
 public:
  explicit ItemNpcIDBox(int npcId, double x = 0, double y = 0);
};
