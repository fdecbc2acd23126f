// The frames and marks that the icon boxes take from the bottom tool bar's sheet. Without the bar there are none.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Ref.h"

class Bitmap;
class CBigImages;
class Object;

namespace ToolBarSheet {

// Calls `use` now if the sheet is built, else when it is.
void whenReady(Object& owner, std::function<void(CBigImages&)> use);
// A picture that shows the region as soon as the sheet is there.
Ref<Bitmap> picture(std::string region);

}  // namespace ToolBarSheet
