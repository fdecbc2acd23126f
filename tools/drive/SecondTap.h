// A player's quick double tap on a control: the second tap, landing on the control again, on a dialog that closes or on
// the button that took the control's place, must not do again what the first did (scripts/stress double).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "drive/Guards.h"
#include "platform/data/Value.h"

namespace drive {

class Journey;

// What followed a tap on a control, and a second tap 60 ms after the first press or, in its twin, the time of one
// untouched.
struct TapsAftermath {
  std::vector<std::string> first;     // The requests sent before the moment of the second tap, a line each.
  std::vector<std::string> later;     // Those sent from that moment on, over a while.
  std::string world;                  // The player as the stand-in keeps him at the end.
  std::multiset<std::string> panels;  // The classes of what the layers hold at the end.
  std::string landedOn;               // What the second tap reached, or would have.
  // The second tap reached the control itself, which takes each tap as a step of its own: a page arrow or a stepper,
  // a button without cool-down.
  bool onStepper = false;

  Value toValue() const;
  static TapsAftermath fromValue(const Value& value);
};

// Taps the control and, with `second`, the same point again 60 ms after the first press, as a double tap does; without
// it lets the second tap's time pass untouched. Then lets a while pass, and tells what followed.
TapsAftermath tapTwice(Journey& journey, const TappableControl& control, bool second = true);

// What the second tap did wrong, beside the twin that tapped once: it changed what the server holds, sent a request
// again that the first tap sent, or opened a panel a second time. A second tap whose only doing is a read that the
// first tap did not make, and that leaves the server as it was, passes; so does a second tap on a stepper, as a step of
// its own.
std::vector<std::string> secondTapFaults(const TapsAftermath& doubled, const TapsAftermath& single);

// Replays the journey to the `controls` step at that line and double-taps the control of that index; fails, naming
// what the second tap did, where `secondTapFaults` finds anything. Only where the second tap sent a request or two
// panels of a kind show does a twin that taps once run, in a process of its own.
int doubleTapControl(const std::string& path, const std::vector<std::string>& lines, size_t line, size_t index);

// That twin: replays the journey to that line, taps the control of that index once, and writes what followed to the
// file.
int singleTapControl(const std::vector<std::string>& lines, size_t line, size_t index, const std::string& file);

}  // namespace drive
