// Marks a control whose next tap, by design, changes nothing that shows: a step onto a blank entry of a list that keeps
// its blanks, which moves a place that no screen draws. A check that taps each control counts its silence apart, and
// still judges any other control that answers nothing.
#pragma once

class DisplayObject;

namespace QuietTap {

// Holds until it is said again, or the object is disposed.
void declare(DisplayObject& object, bool quiet = true);
bool isDeclared(const DisplayObject& object);

}  // namespace QuietTap
