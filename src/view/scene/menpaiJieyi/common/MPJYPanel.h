// The brotherhood's points strip: the sect, its points with the player, and the back hill's disciples.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class MPJYPanel : public RSprite {
 public:
  static constexpr double kY = 100;

  MPJYPanel();

  // Where the room of the back hill's count begins, at the strip's right: what stands beside it keeps left of this.
  static double countLeft();

 private:
  void drawPoints();
  void drawCount();

  Ref<CAssetsTFText> points_;
  Ref<TextField> count_;
};
