// The training tab: the position strip, the disciple with his progress, and the three kinds of training.
#pragma once

#include "view/ui/dizi/DiziColumnsTab.h"

class TabTrainUI : public DiziColumnsTab {
 public:
  TabTrainUI();

 private:
  void addPrivilegeIcon();
};
