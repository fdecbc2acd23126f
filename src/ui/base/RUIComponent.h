// A container that takes input: the base of buttons, tabs, bars and list cells.
#pragma once

#include <optional>

#include "ui/base/RSprite.h"

class RUIComponent : public RSprite {
 public:
  RUIComponent() : RSprite(true) {}

  // Follows the pointer moves that the component receives. Bounds without width or height hold it to one axis.
  void startDragMouse(std::optional<Rect> bounds = {});
  void stopDragMouse() { following_.cancel(); }

  // Visible exactly when the player has opened that feature.
  void setSystemOpenID(int featureId);

 private:
  UniqueHandle following_;
};
