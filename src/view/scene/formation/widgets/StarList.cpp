/*
 * Draws the stars anew on each update: the first `count` use picture 1, the rest picture 2, and a
 * count above `total` lights them all.
 */
#include "view/scene/formation/widgets/StarList.h"

#include "gpu/image/CImage3DCache.h"
#include "platform/data/Strings.h"

void StarList::updateStar(int count, int total) {
  if (count < 0) return;
  discardChildren();
  const int pitch = small_ ? 25 : 40;
  const Point step = horizontal_ ? Point(pitch, 0) : Point(0, pitch);
  for (int i = 0; i < total; ++i) {
    addAt<CImage3DCache>(step * i, concat("assets/images/img/", small_ ? "star3_" : "star", i < count ? 1 : 2, ".png"));
  }
}
