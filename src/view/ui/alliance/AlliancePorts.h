// What the alliance screens ask of the alliance wars, which wire them in app/wiring/.
#pragma once

#include "platform/base/Port.h"
#include "platform/data/Value.h"

namespace AlliancePorts {

// Fetches the last Xiangyang defence record and opens its window.
inline Port<void()> resultShow;
// Opens the window of the last spoils bidding results; with no rows (an undefined value) it fetches them first.
inline Port<void(const Value& rows)> biddingResult;

}  // namespace AlliancePorts
