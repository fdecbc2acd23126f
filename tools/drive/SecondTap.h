// A player's quick double tap on a control: the second tap, landing on a dialog that closes or on the button that took
// the control's place, must do nothing there (scripts/stress double).
#pragma once

#include <string>
#include <vector>

#include "drive/Guards.h"

namespace drive {

class Journey;

// Taps the control, then taps the same point again 60 ms after the first press, as a double tap does, and gives the
// requests that the second tap sent, a line each. A second tap that lands on the control itself again is the
// control's own to answer (its cool-down), and is not looked at.
std::vector<std::string> secondTapSends(Journey& journey, const TappableControl& control);

// Replays the journey to the `controls` step at that line and double-taps the control of that index; fails, naming
// what the second tap sent, where it sent anything.
int doubleTapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index);

}  // namespace drive
