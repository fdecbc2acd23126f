// The shell of the slash game: a classic scene that runs the game on the GPU layer and holds, over it, the blade's
// trail and the result panel.
#pragma once

#include "view/scene/BasicScene.h"

class AssassinationScene : public BasicScene {
 public:
  static AssassinationScene& getInstance() { return singleton<AssassinationScene>(); }

  void dispose() override;

 protected:
  void onShow(const Value& data) override;
};
