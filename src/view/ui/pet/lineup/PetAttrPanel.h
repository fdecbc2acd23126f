// What the current pet adds to its disciple, attribute by attribute, and the bonus of a line-up that suits all three.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class CBmpNumEasy;

class PetAttrPanel : public RSprite {
 public:
  PetAttrPanel();

  // Every value back to "0", and no all-position bonus.
  void clear();

 private:
  void showPet();

  std::vector<Ref<TextField>> values_;
  Ref<DisplayObject> allLabel_;
  Ref<CBmpNumEasy> allBonus_;
};
