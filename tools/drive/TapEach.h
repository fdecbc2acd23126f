// Taps each control of a screen in a run of its own, beside a twin run of the same steps without the tap, and fails a
// tap after which nothing differs that a player or the server could notice (scripts/stress controls).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace drive {

// Prints a line for each `controls` step of the journey, up to its first restart: the step's line number, from 1, and
// how many controls pass there. A step that fails before the end prints its line and "failed".
int listControlStates(const std::vector<std::string>& lines);

// What `tapControl` returns when the tap changed only what a tap on an empty spot changes too, such as a tip that
// closes: nothing tells the control's doing apart.
constexpr int kLikeAnyTap = 3;
// What `tapControl` returns when there is no control of the kind that a planted fault needs.
constexpr int kNothingToPlant = 4;

// Replays the journey up to the `controls` step at that line, taps the control of that index, and fails, naming it,
// when no request, sound, address, kit call or change of what shows follows that the untouched twin lacks. The
// toolkit's own answer to a press, its click and pressed frame, is no sign. With a planted fault, the control is chosen
// by the fault's kind, and the fault is put on it before the tap.
int tapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index,
               const std::string& plant = {});

// The untouched twin: replays the journey to that line, lets a tap's time and a while pass, and writes what followed.
// Elsewhere, it taps an empty spot in place of the control.
int recordUntouched(const std::vector<std::string>& lines, size_t line, const std::string& file, bool elsewhere);

// Whether a line of what followed a tap is the toolkit's own answer, which every control gives whatever its screen
// does: the click of a button or a tab, or, of a tab, the faces of its bar (`tabFaces`, in design pixels), which light
// the tapped tab and put the others out. A tab answers by the page that it brings.
bool isToolkitAnswer(const std::string& line, const std::vector<Rect>& tabFaces);

// How a line of what followed the tap, that differs from the untouched twin, counts: as a sign of the control; as
// what a tap anywhere changes too (`anyTap`, as the twin that tapped an empty spot saw), such as a tip that closes,
// which leaves the control unjudged; or as nothing: what differs between the untouched twins (`restless`), and the
// caret leaving a field, which any tap off the field does, which answers nothing and keeps the tap from no control.
enum class TwinDifference { kSign, kAnyTap, kNone };
TwinDifference weighAgainstTwins(const std::string& line, const std::vector<std::string>& restless,
                                 const std::vector<std::string>& anyTap);

// Lets the clock run until no button drops taps any more in the cool-down after its last click, as one that the
// journey has just tapped does: a tap then would be taken for a dead control's. Every run of a moment does so alike.
void waitOutCoolDowns();

// What a tap anywhere takes from what shows, as the twin that tapped an empty spot saw, that the tap kept as the
// untouched twins have it: the tip of a control tapped while its tip shows, which the press closes and the tap opens
// again where it stood. What differs between the two untouched twins is no sign; nor is anything where a tap anywhere
// takes the control (its box, `control`, in design pixels) away too, with the dialog that holds it, which stays at any
// tap within it.
std::vector<std::string> keptFromAnyTap(const std::multiset<std::string>& tapped,
                                        const std::multiset<std::string>& untouched,
                                        const std::multiset<std::string>& again,
                                        const std::multiset<std::string>& elsewhere, const Rect& control);

// This program, to run a twin of a run in a process of its own; and the folder where twins leave what they saw.
std::string ownProgram();
std::string twinsFolder();

// The steps that bring a registered screen up as the tour opens it, and then check its controls.
std::string screenControlSteps(const std::string& key);

}  // namespace drive
