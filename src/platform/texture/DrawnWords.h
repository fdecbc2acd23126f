// The words that a picture shows drawn into its pixels, whichever layer or movie draws it.
#pragma once

#include "platform/display/BitmapData.h"

class DisplayObject;

// The words drawn into a picture of either layer or of a movie, in the object's own coordinates: a picture of the GPU
// layer shows its texture's over its box, and a movie's the part of its buffer that it shows. None for any other
// object.
DrawnWords drawnWordsOf(const DisplayObject& object);
