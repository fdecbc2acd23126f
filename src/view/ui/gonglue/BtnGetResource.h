// The button of one resource category. Its entry is the category's number.
#pragma once

#include "ui/list/BasicMoveBox.h"

class BtnGetResource : public BasicMoveBox<int> {
 public:
  explicit BtnGetResource(Ref<CBigImages> sheet);

 private:
  void showData() override;
  void showSelect() override { showData(); }

  Ref<CBigImages> sheet_;
  Ref<Bitmap> face_;
  Ref<Bitmap> pointer_;
};
