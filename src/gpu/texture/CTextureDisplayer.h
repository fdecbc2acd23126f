// A texture from a classic display object, at a chosen size.
#pragma once

#include "gpu/texture/RefillableTexture.h"

class CTextureDisplayer : public RefillableTexture {
 public:
  explicit CTextureDisplayer(Ref<DisplayObject> object) : object_(std::move(object)) {}
  void dispose() override;

  // A side of 0 is that of the object, raised to a power of two if asked.
  void loadTexture(bool powerOfTwo = false, int width = 0, int height = 0);

 private:
  Ref<DisplayObject> object_;
};
