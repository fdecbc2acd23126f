// A power figure in a tip box of its own.
#pragma once

#include "ui/tips/BasicTips.h"

class TipsNumPanel : public BasicTips {
 public:
  static TipsNumPanel& getInstance() { return BasicTips::getInstance<TipsNumPanel>(); }

  TipsNumPanel() { initPanle(); }
  void initPanle();
};
