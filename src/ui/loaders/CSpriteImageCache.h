// A container with one shared picture (CImageCache), which it can exchange for another.
#pragma once

#include "core/AdaptiveHandler.h"
#include "ui/base/RSprite.h"

class CImageCache;

class CSpriteImageCache : public RSprite {
 public:
  using LoadedHandler = AdaptiveHandler<void(CSpriteImageCache&, bool waited), Takes<0, 1>, Takes<0>, Takes<>>;

  // `onLoaded` runs each time a picture has arrived.
  explicit CSpriteImageCache(std::string path = {}, LoadedHandler onLoaded = {}, bool isAsynchronous = true);

  void update(std::string path);
  std::string url() const;

 private:
  LoadedHandler onLoaded_;
  bool isAsynchronous_;
  Ref<CImageCache> image_;
};
