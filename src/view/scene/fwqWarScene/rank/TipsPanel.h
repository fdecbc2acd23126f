// The tip of a server-ranking row, which lists the servers ranked together.
#pragma once

#include "ui/tips/BasicTips.h"

namespace fwqWarScene {

class TipsPanel : public BasicTips {
 public:
  static TipsPanel& getInstance() { return BasicTips::getInstance<TipsPanel>(); }
  // A tap on `object`, not a drag, shows the servers.
  static void bind(Arg<DisplayObject> object, const Value& servers);

  TipsPanel() { initPanle(); }
  void initPanle();
};

}  // namespace fwqWarScene
