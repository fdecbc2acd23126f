// Small helpers of the GPU layer.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "ui/rtools/Display.h"

class PixelHitArea;
class Texture;

namespace CTools3D {

using RTools::addChildAll;
using RTools::removeChild;

// 1 for anything below 2.
int getNextPowerOfTwo(int n);
// The sign: 1, -1 or 0.
constexpr int getOne(double a) { return (a > 0) - (a < 0); }
// Whether the map is solid at the point.
bool hitTest(const PixelHitArea& hitArea, Point local);
// A picture of the object in its own coordinates, as large as the object. Empty without one.
Ref<Texture> TextureClone(Arg<DisplayObject> target);

}  // namespace CTools3D
