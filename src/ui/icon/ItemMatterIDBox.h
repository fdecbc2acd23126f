// The icon of an item by its id. An id without a row leaves the box empty.
#pragma once

#include "ui/icon/ItemMatterTbBox.h"

class ItemMatterIDBox : public ItemMatterTbBox {
 public:
  explicit ItemMatterIDBox(int id, double x = 0, double y = 0, int bigType = 1, bool showBg = true);

  void updateID(int id);
};
