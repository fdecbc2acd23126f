// A short random shake of an object, on the classic display or the GPU layer.
#pragma once

#include "platform/base/Object.h"

namespace RShake {

// Shakes `rate` times a second by up to `largestOffset` pixels, down and, with `shakeX`, to the right. It ends on the
// whole pixel where it began, and early only if the object is disposed.
void shakeObj(Arg<DisplayObject> object, Duration time, double rate, int largestOffset, Action onComplete = {},
              bool shakeX = false);

}  // namespace RShake
