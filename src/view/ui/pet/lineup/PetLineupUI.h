// The line-up tab: the three positions, the disciple of the current one, its pet and what that pet adds.
#pragma once

#include "ui/base/RSprite.h"

class PetLineupUI : public RSprite {
 public:
  PetLineupUI();
};
