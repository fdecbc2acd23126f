// The current pet's potential level and its experience toward the next.
#pragma once

#include "ui/base/RSprite.h"

class BasicProgressBar;

class PetPotentialStarPanel : public RSprite {
 public:
  PetPotentialStarPanel();

 private:
  void redraw();

  Ref<BasicProgressBar> bar_;
  Ref<TextField> level_;
};
