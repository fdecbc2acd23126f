// The block that explains one buff in a tooltip.
#pragma once

#include "ui/base/RSprite.h"

namespace TipsDiziTejiTools {

// Grey and marked unless it is in force. A buff without a row gives the text for none.
Ref<RSprite> getBuff(int buffId, bool open = true);
std::string getBuffIconURL(int iconId);

}  // namespace TipsDiziTejiTools
