// One of the synthesis's lines from a matter stone to the product, which blinks for a second as it lights.
#pragma once

#include "gpu/image/CImageTextture3D.h"

class RongluLine : public CImageTextture3D {
 public:
  explicit RongluLine(Ref<Texture> texture, double x = 0, double y = 0)
      : CImageTextture3D(std::move(texture), false, x, y) {}

  void show();
  void hide();

 private:
  UniqueHandle blink_;
};
