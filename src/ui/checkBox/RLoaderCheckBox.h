// A check box that loads loose pictures for itself alone.
#pragma once

#include "ui/checkBox/RCheckBox.h"

class RLoaderCheckBox : public RCheckBox {
 public:
  explicit RLoaderCheckBox(const StatePaths& paths, double x = 0, double y = 0) : RCheckBox(x, y) {
    face().load(paths, StateImages::Source::LooseFiles);
  }
};
