// The two caches that the whole application shares.
#pragma once

#include "ui/loaders/cache/CBitmapDataCacheNum.h"
#include "ui/loaders/cache/MovieBigImagesCacheManager.h"

namespace CCache {

inline CBitmapDataCacheNum& cache() { return singleton<CBitmapDataCacheNum>(); }
inline MovieBigImagesCacheManager& bigImageCache() { return singleton<MovieBigImagesCacheManager>(); }

}  // namespace CCache
