// Where a bar that slides off the screen for a while, as the city's bars while the player drags it, stands again once
// it is back: what places itself beside them, as the tutorial's bubble, judges them there, and so does not move when
// they come back over it.
#pragma once

#include "platform/base/Geometry.h"

class DisplayObject;

namespace SlideHome {

// The bar is about to slide off: where it stands now is its home, unless it has already left it.
void leave(DisplayObject& bar);
// The bar has come back: it forgets its home.
void arrived(DisplayObject& bar);
// How far the object, or the bar that holds it, would move to stand at home; nothing when it stands there.
Point towardsHome(const DisplayObject& object);

}  // namespace SlideHome
