// An image that tells the layers round it when its picture has arrived.
#pragma once

#include "gpu/base/CImageLayer.h"
#include "gpu/base/CSpriteLayer3D.h"

class AwaitedImage : public CImageLayer, public ICache {
 public:
  bool CacheIsOK() const override { return ready_; }

 protected:
  void setCacheIsOK(bool ready) {
    ready_ = ready;
    CSpriteLayer3D::reportReadiness(*this);
  }

 private:
  bool ready_ = true;
};
