// The help panel, which shows only the bare frame.
#pragma once

#include "view/ui/BasicUI.h"

class HelpUI : public BasicUI {
 public:
  static HelpUI& getInstance() { return singleton<HelpUI>(); }
};
