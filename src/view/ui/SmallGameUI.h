// The mini-game panel, which shows only the bare frame.
#pragma once

#include "view/ui/BasicUI.h"

class SmallGameUI : public BasicUI {
 public:
  static SmallGameUI& getInstance() { return singleton<SmallGameUI>(); }
};
