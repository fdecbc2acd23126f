/*
 * Takes its picture from the shared cache and chooses when the handler runs.
 */
#include "ui/loaders/CImageCache.h"

#include "platform/base/Loop.h"
#include "ui/loaders/cache/CCache.h"

CImageCache::CImageCache(std::string path, LoadedHandler onLoaded, bool isAsynchronous, double x, double y)
    : url_(std::move(path)) {
  setPosition(x, y);
  if (url_.empty()) return;
  const bool waited = !CCache::cache().isKey(url_);
  CCache::cache().use(*this, url_, [=, this](Ref<BitmapData> pixels) {
    if (!pixels) return;
    setBitmapData(std::move(pixels));
    if (waited || !isAsynchronous) {
      onLoaded(waited);
    } else if (onLoaded) {
      // The picture was cached already, so the handler is put off through the loop instead of
      // running here.
      Loop::beginIo().finish(guard([onLoaded] { onLoaded(false); }));
    }
  });
}
