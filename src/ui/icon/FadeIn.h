// The fade with which icons and portraits appear.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

inline Handle fadeIn(DisplayObject& picture) {
  picture.setAlpha(0);
  return picture.tween(picture, 300ms, {.alpha = 1});
}
