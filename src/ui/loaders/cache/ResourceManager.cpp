/*
 * Keeps one table for the whole process and tidies it on lookup: an entry whose pixels were
 * disposed is removed when its key is next asked for.
 */
#include "ui/loaders/cache/ResourceManager.h"

#include "core/HashMap.h"
#include "platform/display/BitmapData.h"

namespace {

auto& images() { return singleton<HashMap<std::string, Ref<BitmapData>>>(); }

}  // namespace

namespace ResourceManager {

void addImgResource(const std::string& key, Ref<BitmapData> pixels) {
  // The lookup also clears out a disposed entry, which frees the key for the new picture.
  if (!getImgResource(key)) images().add(key, std::move(pixels));
}

Ref<BitmapData> getImgResource(const std::string& key) {
  Ref<BitmapData> pixels = images().getValue(key);
  if (pixels && !pixels->isDisposed()) return pixels;
  delImgResource(key);
  return nullptr;
}

void delImgResource(const std::string& key) { images().remove(key); }

void delAllImgResource() { images().clear(); }

}  // namespace ResourceManager
