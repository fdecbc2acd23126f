/*
 * Three stateless helpers that round a size up to a power of two, test a point against a hit area,
 * and draw an object into a new texture.
 */
#include "gpu/base/CTools3D.h"

#include <algorithm>
#include <bit>

#include "platform/display/DisplayObject.h"
#include "platform/texture/PixelHitArea.h"
#include "platform/texture/Texture.h"

namespace CTools3D {

// Clamping to 1 first keeps a negative n from becoming a huge unsigned value; 5 gives 8, and 8
// stays 8.
int getNextPowerOfTwo(int n) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1)))); }

bool hitTest(const PixelHitArea& hitArea, Point local) { return hitArea.contains(local); }

Ref<Texture> TextureClone(Arg<DisplayObject> target) {
  if (!target) return nullptr;
  const auto texture = make<Texture>(target->width(), target->height());
  texture->draw(target);
  return texture;
}

}  // namespace CTools3D
