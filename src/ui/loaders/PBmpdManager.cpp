/*
 * Each key owns one pixel buffer, shared by the bitmaps handed out for it, so a finished load
 * shows in all of them.
 */
#include "ui/loaders/PBmpdManager.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/loaders/PSwfToBitmapData.h"

void PBmpdManager::dispose() {
  clearAll();
  Object::dispose();
}

void PBmpdManager::addURL(const std::string& url, const std::string& key, int width, int height) {
  if (url.empty() || key.empty()) return;
  Image& image = images_[key];
  // Blank pixels still waiting for their file count as present, so a repeated call does not load
  // again.
  if (image.pixels && !image.pixels->isDisposed()) return;
  image.pixels = make<BitmapData>(width, height);
  image.pixels->setSource(url);
  // An existing bitmap is kept when disposed pixels are replaced, so its holders see the new ones.
  if (!image.bitmap) image.bitmap = make<Bitmap>();
  image.bitmap->setBitmapData(image.pixels);
  // The handler holds the buffer itself and not the map entry, which may be erased.
  image.load =
      PSwfToBitmapData::loadBy(*this, url, AssetReader::kDirect, [into = image.pixels](Ref<BitmapData> loaded) {
        if (loaded) into->copyPixels(*loaded, loaded->rect(), {});
      });
}

Ref<Bitmap> PBmpdManager::getBitmap(const std::string& key) {
  const auto found = images_.find(key);
  if (found == images_.end()) return make<Bitmap>();
  found->second.bitmap->setBitmapData(found->second.pixels);  // Its last container may have emptied it.
  return found->second.bitmap;
}

Ref<Bitmap> PBmpdManager::getNewBitmap(const std::string& key) const { return make<Bitmap>(getBitmapData(key)); }

Ref<BitmapData> PBmpdManager::getBitmapData(const std::string& key) const {
  const auto found = images_.find(key);
  return found == images_.end() ? nullptr : found->second.pixels;
}
