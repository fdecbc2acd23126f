// The meridian scene: its backdrop, title and close button around the meridian panel.
#pragma once

#include "view/scene/BasicScene.h"

struct InfoSystemJump;

class BaMaiScene : public BasicScene {
 public:
  static BaMaiScene& getInstance() { return singleton<BaMaiScene>(); }

  BaMaiScene();
  ~BaMaiScene() override;

  void dispose() override;
  // Back along the jump that led here, or to the city.
  void leave();

 private:
  void onShow(const Value& data) override;

  Ref<InfoSystemJump> jump_;
};
