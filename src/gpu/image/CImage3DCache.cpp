/*
 * Shows a picture of the shared sheet: each constructor hands its picture to the cache manager
 * under a key, then waits for that key.
 */
#include "gpu/image/CImage3DCache.h"

#include "gpu/texture/TextureCacheManager.h"

CImage3DCache::CImage3DCache(std::string url, Handler onShown) : key_(std::move(url)) {
  TextureCacheManager::getInstance().addUrl(key_);
  await(std::move(onShown));
}

CImage3DCache::CImage3DCache(std::string key, const BitmapData& pixels, Handler onShown) : key_(std::move(key)) {
  TextureCacheManager::getInstance().addBitmapData(key_, pixels);
  await(std::move(onShown));
}

void CImage3DCache::await(Handler onShown) {
  // Has to come before `whenReady`, which may answer at once; set afterwards, it would undo the
  // readiness.
  setCacheIsOK(false);
  TextureCacheManager::getInstance().whenReady(*this, key_, [this, onShown](Ref<Texture> picture) {
    showTexture(std::move(picture));
    setCacheIsOK(true);
    onShown(*this);
  });
}
