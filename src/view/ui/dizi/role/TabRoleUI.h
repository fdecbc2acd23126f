// The role tab: one disciple at a time, with all that he carries.
#pragma once

#include "view/ui/dizi/DiziColumnsTab.h"

class TabRoleUI : public DiziColumnsTab {
 public:
  TabRoleUI();
};
