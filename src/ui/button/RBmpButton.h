// A button of three pictures that the caller holds. Without the third it is blank while disabled.
#pragma once

#include "ui/button/RButton.h"

class RBmpButton : public RButton {
 public:
  RBmpButton(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled, double x = 0, double y = 0,
             ClickHandler onClick = {})
      : RButton(x, y, std::move(onClick)) {
    updateBitmapData(std::move(up), std::move(down), std::move(disabled));
  }
};
