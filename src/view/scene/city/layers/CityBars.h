// What of the screen the bars over the city leave free, for the city's badges.
#pragma once

#include "platform/base/Geometry.h"

namespace CityBars {

// The bars over the city and its story and chat strips, drawn at that point of the screen: only they count, whatever
// lies over them for a while (a panel, the loading cover).
bool cover(Point global);

}  // namespace CityBars
