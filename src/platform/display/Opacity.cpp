/*
 * Judges one object at one point, with the cheap refusals first: too faint, text, or outside the
 * content's bounds. What remains is judged by its kind: a bitmap by the pixel there, a sprite or
 * shape by its drawing's opacity, anything else by whether its content contains the point.
 */
#include "platform/display/Opacity.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace Opacity {

bool hidesBeneath(const DisplayObject& object, Point global) {
  constexpr double kOpaqueShape = 0.35;
  constexpr unsigned kOpaquePixel = 160;
  // The object's alpha is a separate test, not multiplied into what follows: alpha 0.5 over a fill
  // of 0.4 passes both.
  if (object.alpha() < kOpaqueShape || dynamic_cast<const TextField*>(&object)) return false;
  const Point local = object.globalToLocal(global);
  if (!object.contentBounds().contains(local)) return false;
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    const auto& pixels = bitmap->bitmapData();
    if (!pixels || pixels->isDisposed()) return false;
    // Floor takes -0.5 to -1, which the range check refuses; a bare cast would give pixel 0.
    const int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
    return x >= 0 && y >= 0 && x < pixels->width() && y < pixels->height() &&
           (pixels->pixel(x, y) >> 24) >= kOpaquePixel;
  }
  if (auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    return const_cast<Sprite*>(sprite)->graphics().opacityAt(local) >= kOpaqueShape;
  }
  if (auto* shape = dynamic_cast<const Shape*>(&object)) {
    return const_cast<Shape*>(shape)->graphics().opacityAt(local) >= kOpaqueShape;
  }
  return object.contentContains(local);
}

}  // namespace Opacity
