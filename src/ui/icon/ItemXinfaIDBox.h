// The icon of an inner art by its id. An id without a row leaves the box empty.
#pragma once

#include "ui/icon/ItemXinfaTbBox.h"

class ItemXinfaIDBox : public ItemXinfaTbBox {
 public:
  explicit ItemXinfaIDBox(int id, double x = 0, double y = 0, int bigType = 1, bool showBg = true);

  void updateID(int id);
};
