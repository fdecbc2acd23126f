// The current pet's ten stars and the training experience toward the next.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class BasicProgressBar;

class PetTrainStarPanel : public RSprite {
 public:
  PetTrainStarPanel();

 private:
  void clear();
  void changePet();
  void drawPet();

  Ref<BasicProgressBar> bar_;
  int barGrade_ = 1;
  std::vector<Ref<DisplayObject>> lit_;
};
