// The frame's layer for the open scene, which it places at the origin of the 1024 by 768 layout.
#pragma once

#include "ui/base/RSprite.h"

class SceneLayer : public RSprite {
 public:
  SceneLayer() : RSprite(true) {}

 protected:
  void childAdded(DisplayObject& child) override;
};
