// What the login road and the settings panel ask of other features. Each feature wires its own in app/wiring/.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "platform/base/Port.h"

struct ServerItemData;

namespace LoginPorts {

inline Port<void()> clearStoryLeftovers;

}  // namespace LoginPorts
