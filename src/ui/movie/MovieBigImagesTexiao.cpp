/*
 * Gets the sheet of a named effect from the shared cache and plays it as a sheet movie. The cache
 * entry is asked for before the base class is built and given up when the movie is disposed.
 */
#include "ui/movie/MovieBigImagesTexiao.h"

#include "ui/loaders/cache/CCache.h"
#include "ui/sheet/CBigImages.h"

namespace {

Ref<CBigImages> takeEffectSheet(const std::string& name) {
  const std::string stem = "assets/images/effects/all/" + name;
  CCache::bigImageCache().AddBigImages(stem + ".swf", stem + ".xml", name);
  return CCache::bigImageCache().getBigImages(name);
}

}  // namespace

MovieBigImagesTexiao::MovieBigImagesTexiao(const std::string& name, double x, double y, int repeat, Action onFinish,
                                           bool play, bool clear)
    : MovieBigImages(takeEffectSheet(name), "", x, y, repeat, std::move(onFinish), play, clear) {
  getRender()->setName(name);
  // Answers the AddBigImages made for this movie; the name is captured by value.
  onDispose([name] { CCache::bigImageCache().remove(name); });
}
