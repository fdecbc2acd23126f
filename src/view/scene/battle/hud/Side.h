// The two halves of the status display mirror each other in position, while texts keep their reading direction.
#pragma once

#include "platform/display/DisplayObject.h"

inline constexpr uint32_t kHudNumberColor = 0xFFEA00;

// Places an unflipped object by its position on the left side.
inline void placeOnSide(Arg<DisplayObject> object, bool isLeft, Point at) {
  object->setPosition(isLeft ? at.x : -at.x - object->width(), at.y);
}
