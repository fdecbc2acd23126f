// Faults put into the live tree where a journey checks its screen, each of a kind that a guard must catch
// (scripts/stress plant): a control that takes no tap, a cover that nobody sees, a text out of its place.
#pragma once

#include <optional>
#include <string>
#include <vector>

class DisplayObject;

namespace drive {

struct TappableControl;

// Every kind, in the order of the report: those that `controls` must catch, those that `layout` must catch, and those
// that only a tap beside its untouched twin finds (stress controls).
const std::vector<std::string>& faultKinds();
bool isTapKind(const std::string& kind);

// Puts a fault of a tap kind on one of the controls, chosen by the place, and returns its index; nothing when no
// control there can carry it (a tip that never opens needs a control bound to a tip).
std::optional<size_t> plantOnControl(const std::string& kind, const std::vector<TappableControl>& controls,
                                     const std::string& place);

// Replays the journey, and at each `controls` and `layout` step plants each fault of those kinds that the step's guard
// owns, one at a time, runs the guard, and takes the fault away again. Prints a line for each planting: the kind,
// "caught", "missed" or "void" (it kept nothing from a player), the line, what was planted on and, when caught, the
// first fault that the guard named.
int plantFaults(const std::vector<std::string>& lines, const std::vector<std::string>& kinds);

}  // namespace drive
