// Turns the drawings and text fields of a movie file into display objects.
#pragma once

#include <functional>

#include "platform/movie/format/Document.h"

class DisplayObject;

namespace Movie {

using PixelsById = std::function<Ref<BitmapData>(int imageId)>;

Ref<DisplayObject> createDrawing(const Drawing& drawing, const PixelsById& pixels);
Ref<DisplayObject> createText(const Text& text);

}  // namespace Movie
