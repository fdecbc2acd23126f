// The base of the toolkit's images. Without a texture it shows the transparent placeholder.
#pragma once

#include "platform/texture/Image.h"

class CImageLayer : public Image {
 public:
  explicit CImageLayer(Ref<Texture> texture = nullptr) { showTexture(std::move(texture)); }

  // Shows the texture at its own size.
  void showTexture(Ref<Texture> texture);
};
