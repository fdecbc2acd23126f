// Shows a picture through the shared cache: however many places show a path, it is loaded and held once.
#pragma once

#include <string>

#include "core/AdaptiveHandler.h"
#include "platform/display/Bitmap.h"

class CImageCache : public Bitmap {
 public:
  // `waited` is false when the picture was in the cache already.
  using LoadedHandler = AdaptiveHandler<void(bool waited), Takes<0>, Takes<>>;

  // A cached picture shows at once. Unless `isAsynchronous` is off, `onLoaded` still never runs inside the
  // constructor. An empty path, or one that fails to load, shows nothing and calls nothing.
  explicit CImageCache(std::string path, LoadedHandler onLoaded = {}, bool isAsynchronous = true, double x = 0,
                       double y = 0);

  const std::string& url() const { return url_; }

 private:
  std::string url_;
};
