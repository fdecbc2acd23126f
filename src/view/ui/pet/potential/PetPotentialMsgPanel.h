// The life that the current pet's potential level gives, beside that of the next level.
#pragma once

#include "ui/base/RSprite.h"

class PSwfBitmap;

class PetPotentialMsgPanel : public RSprite {
 public:
  PetPotentialMsgPanel();

 private:
  void redraw();

  Ref<TextField> now_;
  Ref<TextField> next_;
  Ref<PSwfBitmap> arrow_;
};
