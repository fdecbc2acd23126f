// What the chat and the friends panel ask of other features. Each feature wires its own in app/wiring/.
#pragma once

#include <string>

#include "platform/base/Port.h"

namespace ChatPorts {

inline Port<void(int teamId, bool hasPassword, int group)> joinTeam;
inline Port<void(const std::string& playerName)> giveFlowers;

}  // namespace ChatPorts
