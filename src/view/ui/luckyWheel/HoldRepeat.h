// Buttons of the wheel's windows. An arrow that acts while held: every 50 ms from the press until the release, over the
// arrow or anywhere else. The tick number counts from 1, so that a caller can speed up.
#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/button/StateImages.h"

class DisplayObject;
class Object;

namespace luckyWheel {

// The shared button pictures name + "1", "2" and "3".
StatePaths buttonPaths(const std::string& name);

void holdToRepeat(Object& owner, Arg<DisplayObject> arrow, std::function<void(int tick)> onTick);

}  // namespace luckyWheel
