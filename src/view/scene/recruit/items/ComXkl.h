// The count of hero tokens, kept up to date, with or without the button that exchanges them.
#pragma once

#include "ui/base/RSprite.h"

class ComXkl : public RSprite {
 public:
  explicit ComXkl(bool withButton);

 private:
  void redraw();

  Ref<TextField> count_;
  Ref<DisplayObject> exchange_;
};
