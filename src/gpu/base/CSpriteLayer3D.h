// A container that knows whether the pictures in it have arrived, and can render itself into one image.
#pragma once

#include "gpu/base/ICache.h"
#include "platform/display/Sprite.h"
#include "platform/texture/Image.h"

class CSpriteLayer3D : public Sprite, public ICache {
 public:
  void dispose() override;

  // Whether every child that is an ICache is ready. False once disposed.
  bool CacheIsOK() const override;
  // A picture of the children, drawn again whenever one of them reports and all are ready. The caller places it.
  Ref<Image> renderImage();

  // Raises the readiness event on `source` and on each layer round it.
  static void reportReadiness(DisplayObject& source);

 private:
  void render();

  Ref<Image> renderImage_;
  bool disposed_ = false;
};
