// A still backdrop of several large pictures. The renderer batches what it can, so nothing needs freezing.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "gpu/image/CImage3D.h"

class CSpriteFlatten3D : public CSprite3D {
 public:
  using CSprite3D::CSprite3D;

  Ref<CImage3D> addCImage3D(const std::string& url, double x = 0, double y = 0,
                            BlendMode blendMode = BlendMode::Normal) {
    return add<CImage3D>(url, x, y, nullptr, blendMode);
  }
};
