/*
 * Keeps one texture for the life of the source. The first picture is cloned, so that the caller's
 * bitmap stays separate, and later ones go into the same texture. Display objects are drawn to a
 * bitmap first and then take the same way.
 */
#include "gpu/texture/RefillableTexture.h"

#include "platform/display/BitmapData.h"

void RefillableTexture::dispose() {
  texture_.reset();
  Object::dispose();
}

void RefillableTexture::upload(const BitmapData& picture, double scale) {
  if (!texture_) {
    texture_ = make<Texture>(picture.clone(), scale);
    return;
  }
  texture_->refill(picture);
  texture_->bitmapData()->setSource(picture.source());
}

void RefillableTexture::upload(DisplayObject& object, int width, int height) {
  const auto picture = make<BitmapData>(width, height);
  picture->draw(object);
  upload(*picture);
}
