// The icon of a privilege: in colour when the player owns it, else grey, with a tip that offers the store.
#pragma once

#include "ui/base/RSprite.h"

class TequanIcon : public RSprite {
 public:
  explicit TequanIcon(int id, bool gray = false);

  // An id without a row shows the background alone, without a tip.
  void update(int id, bool gray = false);
};
