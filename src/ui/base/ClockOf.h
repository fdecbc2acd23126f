// Marks the record that a clock counts for, where one place of a screen shows the clock of whichever record is chosen,
// as an offer picked in a column of heads: a check of the screen that meets the clock again after the player was away
// judges it against the last reading of the same record, not of the one shown there before.
#pragma once

#include <string>

class DisplayObject;

namespace ClockOf {

// Holds until the object is disposed; a later declaration replaces it.
void declare(DisplayObject& text, std::string record);
// Empty for a text that declared none.
std::string record(const DisplayObject& text);

}  // namespace ClockOf
