/*
 * Settles each side by itself and draws the object unscaled, so a larger side adds empty room
 * instead of stretching the picture.
 */
#include "gpu/texture/CTextureDisplayer.h"

#include <cmath>

#include "gpu/base/CTools3D.h"
#include "platform/display/DisplayObject.h"

void CTextureDisplayer::dispose() {
  object_.reset();
  RefillableTexture::dispose();
}

void CTextureDisplayer::loadTexture(bool powerOfTwo, int width, int height) {
  const auto side = [powerOfTwo](int given, double own) {
    if (given > 0) return given;
    const int whole = static_cast<int>(std::ceil(own));
    // An own width of 100.2 gives 101, or 128 as a power of two.
    return powerOfTwo ? CTools3D::getNextPowerOfTwo(whole) : whole;
  };
  upload(*object_, side(width, object_->width()), side(height, object_->height()));
}
