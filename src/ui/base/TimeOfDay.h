// Marks a text that shows hours of a day or of a week, as an event's opening times "Sun 20:30": a check of the screen
// reads no countdown in it, for such a clock counts to no time that the server answered.
#pragma once

class DisplayObject;

namespace TimeOfDay {

// Holds until the object is disposed.
void declare(DisplayObject& text);
bool isDeclared(const DisplayObject& text);

}  // namespace TimeOfDay
