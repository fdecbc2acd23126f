// What the tournament hub asks of the screens that are wired in app/wiring/. An unwired screen is simply not opened.
#pragma once

#include "platform/base/Port.h"

class IScene;

namespace FwqWarPorts {

// Sub-scene 5 (guessing).
inline Port<IScene*()> guessScene;

}  // namespace FwqWarPorts
