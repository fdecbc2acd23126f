// A left and a right arrow, `distance` apart, for paging and stepping.
#pragma once

#include "ui/button/PSwfLoaderButton.h"

class CRightLeftButton : public RSprite {
 public:
  CRightLeftButton(double distance, ClickHandler onRight, ClickHandler onLeft, Duration delayed = {});

  const Ref<PSwfLoaderButton>& ButtonLeft() const { return left_; }
  const Ref<PSwfLoaderButton>& ButtonRight() const { return right_; }
  double width() const override { return width_; }

 private:
  double width_;
  Ref<PSwfLoaderButton> left_;
  Ref<PSwfLoaderButton> right_;
};
