// What the tournament hub asks of the screens that are wired in app/wiring/. An unwired screen is simply not opened.
#pragma once

#include "platform/base/Port.h"

class IScene;

namespace FwqWarPorts {

// Sub-scenes 5 (guessing) and 7 (rankings and rewards).
inline Port<IScene*()> guessScene;
inline Port<IScene*()> rewardScene;

}  // namespace FwqWarPorts
