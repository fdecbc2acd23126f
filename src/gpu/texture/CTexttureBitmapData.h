// A texture from a classic display object or from pixels.
#pragma once

#include "gpu/texture/RefillableTexture.h"

class CTexttureBitmapData : public RefillableTexture {
 public:
  // The object is used if there is one. With `releasePixels` the pixels serve one upload only; `fallback` runs when
  // there is nothing to upload.
  explicit CTexttureBitmapData(Ref<DisplayObject> object, Ref<BitmapData> pixels = nullptr, bool releasePixels = true,
                               Action fallback = {});
  void dispose() override;

  void loadTexture();

 private:
  Ref<DisplayObject> object_;
  Ref<BitmapData> pixels_;
  bool releasePixels_;
  Action fallback_;
};
