// The picker on the left of the forging tab: a disciple's six slots, or the unworn pieces six to a page.
#pragma once

#include "view/ui/forge/common/LfCtrlPanel.h"

class ForgingEquipListPanel : public LfCtrlPanel {
 public:
  ForgingEquipListPanel();
};
