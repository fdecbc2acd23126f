// The world boss's wait for the start: a clock counting down, after which the mask goes and the boss can be fought.
#pragma once

#include "view/scene/worldboss/ICDPanel.h"

class WaitCdPanel : public ICDPanel {
 public:
  WaitCdPanel();

 private:
  void shown(int seconds) override;
};
