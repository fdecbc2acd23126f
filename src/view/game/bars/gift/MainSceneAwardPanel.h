// The gifts that drop down from the gift button. A tap on one claims it; a tap elsewhere removes the panel.
#pragma once

#include "ui/base/RSprite.h"

class GridBitmapShape;

class MainSceneAwardPanel : public RSprite {
 public:
  MainSceneAwardPanel();

 private:
  void build();
  void refresh();
  void claim(int giftId);

  Ref<CBigImages> sheet_;
  Ref<GridBitmapShape> background_;
  Ref<RSprite> buttons_;
};
