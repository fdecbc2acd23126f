// A tab of the pawn shop: it grows when chosen and shrinks back when another is.
#pragma once

#include "ui/base/RSprite.h"

class CheckDian : public RSprite {
 public:
  CheckDian(Ref<Bitmap> up, Ref<Bitmap> down);

  void setSelect();
  void quitSelect();
  bool selected() const { return selected_; }

 private:
  Ref<Bitmap> down_;
  bool selected_ = false;
  UniqueHandle tween_;
};
