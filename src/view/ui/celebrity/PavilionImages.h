// The pictures of the pavilion's sheet that the celebrity page and its detail panel cut.
#pragma once

#include <string>

#include "ui/button/RButton.h"

namespace PavilionImages {

Ref<Bitmap> picture(const std::string& name, Point at = {});
// A button of the regions stem + "up", "down" and "disabled".
Ref<RButton> button(const std::string& stem, ClickHandler onClick);

}  // namespace PavilionImages
