/*
 * Uploads from the first source present, in the order object, pixels, fallback. The choice is made
 * anew at each call, so once the pixels are released, a further call without an object runs the
 * fallback.
 */
#include "gpu/texture/CTexttureBitmapData.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

CTexttureBitmapData::CTexttureBitmapData(Ref<DisplayObject> object, Ref<BitmapData> pixels, bool releasePixels,
                                         Action fallback)
    : object_(std::move(object)),
      pixels_(std::move(pixels)),
      releasePixels_(releasePixels),
      fallback_(std::move(fallback)) {}

void CTexttureBitmapData::dispose() {
  object_.reset();
  pixels_.reset();
  fallback_ = nullptr;
  RefillableTexture::dispose();
}

void CTexttureBitmapData::loadTexture() {
  if (object_) {
    upload(*object_, static_cast<int>(object_->width()), static_cast<int>(object_->height()));
  } else if (pixels_) {
    upload(*pixels_);
    // Released only after the upload, which reads them.
    if (releasePixels_) pixels_.reset();
  } else if (fallback_) {
    fallback_();
  }
}
