// The base of the texture sources: the first picture makes the texture and later ones refill it, so that the images
// which show it follow. A texture keeps its pixels, and so outlives a lost GPU context by itself.
#pragma once

#include "platform/base/Object.h"
#include "platform/texture/Texture.h"

class RefillableTexture : public Object {
 public:
  void dispose() override;

  // Empty until there has been a picture.
  const Ref<Texture>& texture() const { return texture_; }

 protected:
  // `scale` is the picture's pixels per unit.
  void upload(const BitmapData& picture, double scale = 1);
  // Draws the object in its own coordinates on a clear picture of that size.
  void upload(DisplayObject& object, int width, int height);

 private:
  Ref<Texture> texture_;
};
