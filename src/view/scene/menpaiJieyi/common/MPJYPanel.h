// The brotherhood's points strip: the sect, its points with the player, and the back hill's disciples.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class MPJYPanel : public RSprite {
 public:
  static constexpr double kY = 100;

  MPJYPanel();

 private:
  void drawPoints();
  void drawCount();

  Ref<CAssetsTFText> points_;
  Ref<TextField> count_;
};
