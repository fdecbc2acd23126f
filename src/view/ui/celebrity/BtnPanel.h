// A link line to the feature where more can be had, with an arrow that keeps pointing at it.
#pragma once

#include "ui/base/RSprite.h"

class BtnPanel : public RSprite {
 public:
  BtnPanel(int type, double x, double y, Action callBack = {});
  void dispose() override;

 private:
  Ref<DisplayObject> arrow_;
  UniqueHandle moves_;
  int count_ = 0;
};
