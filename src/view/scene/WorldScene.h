// The world map, with a button for each sect and town.
#pragma once

#include "view/scene/BasicScene.h"

class WorldScene : public BasicScene {
 public:
  static WorldScene& getInstance() { return singleton<WorldScene>(); }

 protected:
  void onShow(const Value& data) override;
};
