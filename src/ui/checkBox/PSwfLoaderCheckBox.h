// A check box that loads its pictures through the shared cache; by default the common ones.
#pragma once

#include "ui/button/CommonButtons.h"
#include "ui/checkBox/RCheckBox.h"

class PSwfLoaderCheckBox : public RCheckBox {
 public:
  explicit PSwfLoaderCheckBox(const StatePaths& paths = CommonButtons::checkBox(), double x = 0, double y = 0)
      : RCheckBox(x, y) {
    face().load(paths, StateImages::Source::SharedCache);
  }
};
