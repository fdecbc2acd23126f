/*
 * Reserves the line's box at once and adds the picture, stretched to that size, when the cache
 * delivers it.
 */
#include "ui/tips/TipsLine.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "ui/loaders/cache/CCache.h"

TipsLine::TipsLine(double x, double y, double width, double height) : size_(width, height) {
  graphics().fillRect({0, 0, width, height}, 0, 0);
  CCache::cache().use(*this, "assets/images/img/img_line.png", [=, this](Ref<BitmapData> pixels) {
    // Without pixels the line stays blank but keeps its size.
    if (pixels) addAt<Bitmap>({x, y}, pixels)->setSize(width, height);
  });
}
