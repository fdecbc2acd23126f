// The dot of one page under an SPageMovePanel3D.
#pragma once

#include "gpu/base/CSprite3D.h"

class SPageDianPanel3D : public CSprite3D {
 public:
  SPageDianPanel3D();

  void setSelected(bool selected);

 private:
  Ref<Image> plain_;
  Ref<Image> lit_;
};
