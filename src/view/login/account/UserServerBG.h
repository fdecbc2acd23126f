// The backdrop of the account screens, with the edition's logo.
#pragma once

#include <string_view>

#include "ui/base/RSprite.h"

class UserServerBG : public RSprite {
 public:
  explicit UserServerBG(std::string_view type);

 private:
  void layOut();

  Ref<Bitmap> picture_;
  Ref<Bitmap> logo_;
};
