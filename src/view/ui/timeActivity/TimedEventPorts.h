// The dialogs of other features that the timed events open with a server's answer. Each feature wires its own in
// app/wiring/.
#pragma once

#include "platform/base/Port.h"
#include "platform/data/Value.h"

namespace TimedEventPorts {

inline Port<void(const Value& log)> openEscortLog;
inline Port<void(const Value& report, int form)> openBossReport;  // Form 0: the last battle.

}  // namespace TimedEventPorts
