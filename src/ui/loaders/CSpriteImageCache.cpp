#include "ui/loaders/CSpriteImageCache.h"

#include "ui/loaders/CImageCache.h"
#include "ui/loaders/cache/CCache.h"

CSpriteImageCache::CSpriteImageCache(std::string path, LoadedHandler onLoaded, bool isAsynchronous)
    : onLoaded_(std::move(onLoaded)), isAsynchronous_(isAsynchronous) {
  if (!path.empty()) update(std::move(path));
}

void CSpriteImageCache::update(std::string path) {
  if (image_) image_->discard();
  // A handler that runs at once must find the picture in place, so it is called from here.
  const bool announceNow = !isAsynchronous_ && CCache::cache().isKey(path);
  CImageCache::LoadedHandler announce = [this](bool waited) { onLoaded_(*this, waited); };
  image_ = make<CImageCache>(std::move(path), onLoaded_ && !announceNow ? announce : nullptr);
  addChildAt(image_, 0);
  if (announceNow) announce(false);
}

std::string CSpriteImageCache::url() const { return image_ ? image_->url() : ""; }
