// Marks what tells a list's page by pictures, as the row of dots under a paged grid: the floating messages keep clear
// of it as they do of words, for a message laid over it read as the page's caption.
#pragma once

class DisplayObject;

namespace PageSign {

// Holds until the object is disposed.
void declare(DisplayObject& object);
bool isDeclared(const DisplayObject& object);

}  // namespace PageSign
