// The icon of a reward by its picture's path. A count above 999 shows as 999.
#pragma once

#include "ui/icon/ItemIconBox.h"

class ItemDropBox : public ItemIconBox {
 public:
  explicit ItemDropBox(std::string url = {}, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                       int colors = ItemBitmap::kNoMark)
      : ItemIconBox(IconSize::ofDrop(bigType), std::move(url), x, y, showBg, colors) {}
};
