// What a reader of the screen gets of its labels: where they stand and how large their text is set.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

class TextField;

namespace legibility {

// The size a label's text is shown in: that of its format, or less where it was set smaller to fit its box.
double shownSize(const TextField& field);
// The objects under `root` that show, in drawing order, with the pictures whose name holds `image`.
std::vector<const DisplayObject*> pictures(const DisplayObject& root, std::string_view image);
std::vector<const TextField*> labels(const DisplayObject& root);
// The box of a label's text in design pixels, without the margin that lies around it.
Rect textBox(const TextField& field);
// Whether `inner` lies inside `outer`, but for the rounding of a scaled card's bounds.
bool within(const Rect& inner, const Rect& outer);

}  // namespace legibility
