// The training tab: the current pet's head card, its attributes now and at the next step, its stars and the training
// buttons, with the beast pills owned.
#pragma once

#include "ui/base/RSprite.h"

class PetTrainUI : public RSprite {
 public:
  PetTrainUI();
};
