// The stand-in's answers made extreme, to show what the screens do with the data that they must be able to hold.
// `start data=widest`, `data=full` and `data=empty`; see docs/journeys.md.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/data/Value.h"

namespace standin {
class Standin;
}

namespace drive {

// kFull is the far end of a player's progress: every count at its cap, every threshold passed, every cool-down
// over, the player first in his rankings and every list that grows full.
enum class DataMode { kSample, kWidest, kFull, kEmpty };

// Throws StepFailure for a word that names no mode.
DataMode dataModeOf(const std::string& word);

// A name of that many display units (1 for a narrow letter, 2 for a wide one) in the area's widest letters.
std::string widestName(int units, int area);

// The records that each list of an answer held when it first held some, by request and key: a later page that the
// stand-in leaves empty is filled from them.
using ListMemory = std::map<std::string, Value>;

// The seconds left that a member of an answer holds, where its key names a clock, a cool-down or a wait ("left_time",
// "cd_time", "refresh_left_time") and it holds a count of seconds above 0, not a moment.
std::optional<double> secondsLeftIn(const std::string& key, const Value& value);

// The content of an answer as the mode gives it; `name` and `args` are the request's.
Value inMode(DataMode mode, const std::string& name, const Value& envelope, int area, const Value& args = Value::list(),
             ListMemory* memory = nullptr);

// From now on every answer of the stand-in comes in that mode.
void answerInMode(standin::Standin& standin, DataMode mode, int area);

}  // namespace drive
