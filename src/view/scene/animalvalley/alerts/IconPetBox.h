// A pet's picture on its backdrop, with its name on a plate beneath.
#pragma once

#include "ui/base/RSprite.h"

class PPetImg;

class IconPetBox : public RSprite {
 public:
  explicit IconPetBox(bool mouseEnabled = false);
  // Shows that kind of pet; an unknown kind, or no valley sheet, changes nothing.
  void updateIcon(int petId);
  void dispose() override;

 private:
  Ref<PPetImg> picture_;
  Ref<TextField> name_;
};
