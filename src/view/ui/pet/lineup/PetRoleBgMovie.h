// The turning rings behind the disciple of a position: a large one against the clock, three small ones with it.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PetRoleBgMovie : public RSprite {
 public:
  PetRoleBgMovie();

  void play();
  void stop();

 private:
  void turn();

  int frame_ = 0;
  Ref<DisplayObject> large_;
  std::vector<Ref<DisplayObject>> small_;
  UniqueHandle turning_;
};
