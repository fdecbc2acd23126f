// The potential tab: portions of potential experience for the current pet, and the level-up once a level is complete.
#pragma once

#include "ui/base/RSprite.h"

class PetPotentialUI : public RSprite {
 public:
  PetPotentialUI();
};
