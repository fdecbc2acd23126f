// Whether a drawing hides what lies beneath it, for placing things where they leave others readable.
#pragma once

#include "platform/base/Geometry.h"

class DisplayObject;

namespace Opacity {

// Whether the object's own drawing, its children aside, hides what lies beneath it at the global point: an opaque
// pixel of its picture or a solid part of its shape. Text hides nothing.
bool hidesBeneath(const DisplayObject& object, Point global);

}  // namespace Opacity
