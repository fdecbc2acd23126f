// The shell of the bun-shop game: a classic scene that runs the game on the GPU layer while it is shown.
#pragma once

#include "view/scene/BasicScene.h"

class BaozipuScene : public BasicScene {
 public:
  static BaozipuScene& getInstance() { return singleton<BaozipuScene>(); }

  void dispose() override;

 protected:
  void onShow(const Value& data) override;
};
