// A pet's round head with its tooltip. Its sheet holds "pet/bg" and the button "pet/宠兽头像上0".
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;
struct InfoPet;

class DiziPetIcon : public RSprite {
 public:
  explicit DiziPetIcon(Arg<CBigImages> sheet);

  // None clears the head.
  void update(const Ref<InfoPet>& pet);

 private:
  Ref<CSpriteImageCache> head_;
  Ref<DisplayObject> button_;
};
