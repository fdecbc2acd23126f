// What the furnace's dialogs share: the dialog with a title from the content's sheet, the dark inner frame, and a
// close that takes the content out of play at once.
#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class CBigImages;
class PAlertPanel;
class RSprite;

namespace FurnaceDialog {

Weak<PAlertPanel> open(const std::string& type, RSprite& content, Size size, const Ref<CBigImages>& sheet,
                       const std::string& title);
void addInnerFrame(RSprite& content, Point at, Size size);
// `force` closes even while the dialog is still opening.
void close(RSprite& content, const Weak<PAlertPanel>& dialog, bool force = false);

}  // namespace FurnaceDialog
