// The separator line of tips. It has its size before its picture arrives.
#pragma once

#include "ui/tips/TipsElements.h"

class TipsLine : public TipsElements {
 public:
  // `x` and `y` place the picture inside the line's box.
  explicit TipsLine(double x = 0, double y = 0, double width = 200, double height = 5);

  double width() const override { return size_.width; }
  double height() const override { return size_.height; }

 private:
  Size size_;
};
