// The beast pills of the pet page, as the training and potential tabs show them in their corner.
#pragma once

#include "ui/base/RSprite.h"

class PAssetsTF;

class PetPillCount : public RSprite {
 public:
  PetPillCount();

 private:
  Ref<PAssetsTF> count_;
};
