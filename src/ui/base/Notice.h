// Marks an object that shows itself over the screen for a while, unasked and taking no taps, as the level banner or a
// reward's box that flies to its place: a check of the screen requires that, where it stands once it has come in, it
// hides nothing that the screen beneath it shows, since the player goes on reading that screen.
#pragma once

class DisplayObject;

namespace Notice {

// Holds until the object is disposed.
void declare(DisplayObject& object);
bool isDeclared(const DisplayObject& object);

}  // namespace Notice
