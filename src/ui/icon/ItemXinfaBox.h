// The icon of an inner art by its picture's path.
#pragma once

#include "ui/icon/ItemIconBox.h"

class ItemXinfaBox : public ItemIconBox {
 public:
  explicit ItemXinfaBox(std::string url = {}, double x = 0, double y = 0, int bigType = 1, bool showBg = true,
                        int colors = ItemBitmap::kNoMark)
      : ItemIconBox(IconSize::of(bigType), std::move(url), x, y, showBg, colors) {}
};
