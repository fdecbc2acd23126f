// What of the screen the bars over the city leave free, for the city's badges.
#pragma once

#include "platform/base/Geometry.h"

class DisplayObject;

namespace CityBars {

// The bars over the city and its story and chat strips, drawn at that point of the screen: only they count, whatever
// lies over them for a while (a panel, the loading cover).
bool cover(Point global);

// Whether they cover more than `share` of a grid of points over the object, and as far as it reaches below its box (a
// badge that bobs). A control's own box may reach a little past its picture, and what stands beside it stays.
bool coverPart(const DisplayObject& object, double share, double reachBelow = 0);

// Whether they, or the screen's edge, cut into a name past `end` of its width at either end, or cover both its ends,
// whatever number of them does it: a name whose one end a button hides or the screen's side cuts still reads, one cut
// in its middle, at both sides, or along its top or foot by the screen's edge does not.
bool cutBeyondEnd(const DisplayObject& object, double end);

}  // namespace CityBars
