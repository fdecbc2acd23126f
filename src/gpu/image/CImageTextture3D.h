// The lightest image: a texture that the caller already has, as a rule a picture of a sheet.
#pragma once

#include "gpu/base/CImageLayer.h"

class CImageTextture3D : public CImageLayer {
 public:
  explicit CImageTextture3D(Ref<Texture> texture = nullptr, bool isTouch = false, double x = 0, double y = 0)
      : CImageLayer(std::move(texture)) {
    setMouseEnabled(isTouch);
    setPosition(x, y);
  }

  // Keeps the size; `showTexture` takes the new picture's.
  void updateImgTexture(Ref<Texture> texture) { setTexture(std::move(texture)); }
};
