// Peels a picture of a list away over the list itself. Call it just before refilling the list.
#pragma once

#include "platform/display/DisplayObject.h"

namespace PagerEffect {

void show(Arg<DisplayObject> list, bool isLeft = false);

}  // namespace PagerEffect
