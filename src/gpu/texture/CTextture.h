// A texture from an image file.
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/texture/RefillableTexture.h"

class PixelHitArea;

class CTextture : public RefillableTexture {
 public:
  using Handler = AdaptiveHandler<void(CTextture&, const std::string& path), Takes<0, 1>, Takes<0>, Takes<>>;

  // The handler runs after the first picture and after every failure; `texture` tells which it was.
  explicit CTextture(Handler onDone, bool wantsHitArea = false);
  void dispose() override;

  // Without a path it loads the last one again, and throws when there is none.
  void load(const std::string& url = {});
  const Ref<PixelHitArea>& pixelHitArea() const { return hitArea_; }

 private:
  void take(const Ref<BitmapData>& pixels);

  Handler onDone_;
  bool wantsHitArea_;
  std::string path_;
  Ref<PixelHitArea> hitArea_;
  UniqueHandle load_;
};
