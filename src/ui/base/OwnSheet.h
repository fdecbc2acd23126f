// Marks an object that stands over what it was opened from, wherever it is added, as a tip of the GPU layer does: a
// check of the screen judges its texts apart from those beneath it, as it does a dialog's.
#pragma once

class DisplayObject;

namespace OwnSheet {

// Holds until the object is disposed.
void declare(DisplayObject& object);
bool isDeclared(const DisplayObject& object);

}  // namespace OwnSheet
