// The firecracker event's rules that need no display: where a reward flies, and the ticker's lines of a notice.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

class Value;
struct DropRecord;

namespace banger {

// The balances of the top row that a reward can fly to; every other reward goes to the bag button.
Point flightTarget(const DropRecord& drop, Size stage);
// One line for each reward of each firecracker; the name is a player's, and is escaped.
std::vector<std::string> tickerLines(const Value& notice);
// The y of a level row, 1 to 6, under the stage's top offset.
double topOffset(double stageHeight);
double rowY(int level, double stageHeight);

}  // namespace banger
