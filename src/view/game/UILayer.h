// The frame's layer for the open panel. A full-screen panel builds unseen for a second, behind the busy indicator.
#pragma once

#include "ui/base/RSprite.h"

class UILayer : public RSprite {
 public:
  UILayer() : RSprite(true) {}

 protected:
  void childAdded(DisplayObject& child) override;
};
