// Marks what tells a figure by a row of pictures, as the dots under a paged grid tell its page and a piece's stars its
// wash: the floating messages keep clear of it as they do of words, for a message laid over it reads as its caption
// ("Washed." stood on a feather's stars).
#pragma once

class DisplayObject;

namespace PictureSign {

// Holds until the object is disposed.
void declare(DisplayObject& object);
bool isDeclared(const DisplayObject& object);

}  // namespace PictureSign
