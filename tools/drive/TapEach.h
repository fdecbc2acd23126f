// Taps each control of a screen in a run of its own, and fails a tap that changes nothing a player or the server could
// notice (scripts/stress controls).
#pragma once

#include <string>
#include <vector>

namespace drive {

// Prints a line for each `controls` step of the journey, up to its first restart: the step's line number, from 1, and
// how many controls pass there.
int listControlStates(const std::vector<std::string>& lines);

// What `tapControl` returns when the state took the control away by itself before the tap.
constexpr int kMovedOn = 3;

// Replays the journey up to the `controls` step at that line, taps the control of that index, and fails, naming it,
// when neither a request, a sound, an address, a kit call nor a change of what shows follows.
int tapControl(const std::vector<std::string>& lines, size_t line, size_t index);

// The steps that bring a registered screen up as the tour opens it, and then check its controls.
std::string screenControlSteps(const std::string& key);

}  // namespace drive
