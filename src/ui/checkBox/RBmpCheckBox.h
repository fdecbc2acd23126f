// A check box of three pictures that the caller holds. Without the third it is blank while disabled.
#pragma once

#include "ui/checkBox/RCheckBox.h"

class RBmpCheckBox : public RCheckBox {
 public:
  RBmpCheckBox(Ref<BitmapData> unticked, Ref<BitmapData> ticked, Ref<BitmapData> disabled = nullptr, double x = 0,
               double y = 0)
      : RCheckBox(x, y) {
    face().set({std::move(unticked), std::move(ticked), std::move(disabled)});
  }
};
