// Small ready-made icons.
#pragma once

#include "ui/loaders/CSpriteImageCache.h"

namespace RTools {

Ref<CSpriteImageCache> getBuffIconByIconId(int iconId, double x = 0, double y = 0);
// An empty holder for a buff that the table lacks.
Ref<CSpriteImageCache> getBuffIconByBuffId(int buffId, double x = 0, double y = 0);

// An item's frame, with its picture in it unless the path is empty.
Ref<RSprite> getItemToBg(const std::string& path = {}, bool big = false);

}  // namespace RTools
