// The select-all box of the manual choice.
#pragma once

#include "ui/base/RSprite.h"

class RBmpCheckBox;

class ChoseAllSelect : public RSprite {
 public:
  ChoseAllSelect();

  // Unticks without telling the cells.
  void clearSelect();

 private:
  Ref<RBmpCheckBox> box_;
};
