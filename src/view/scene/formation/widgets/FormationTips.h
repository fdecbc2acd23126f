// The two tips of the formation scene. Each lies on the top layer until the next press beside it.
#pragma once

#include "platform/base/Geometry.h"

struct OpenFormation;

// A formation's six totals.
namespace STips {
// `flipped` turns the backdrop's pointer upwards.
void show(const OpenFormation& formation, Point at, bool flipped = false);
}  // namespace STips

// What lights each star.
namespace SStarTips {
void show(Point bottomRight);
}  // namespace SStarTips
