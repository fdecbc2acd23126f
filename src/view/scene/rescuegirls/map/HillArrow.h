// The arrow that bobs over the place of the rescue map that needs the player next.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class HillArrow : public RSprite {
 public:
  static constexpr double kSwing = 20, kStep = 0.2;

  static HillArrow& getInstance() { return singleton<HillArrow>(); }

  void setUp(Sprite& container, Ref<DisplayObject> picture);
  void setToPos(double x, double y) { setPosition(x, y); }
  void dispose() override;

 private:
  Ref<DisplayObject> picture_;
  double angle_ = 0;
};

}  // namespace rescuegirls
