// A ring that fills clockwise from the top, in steps of one percent. Its position is its centre.
#pragma once

#include "ui/base/RSprite.h"

class ProgressRing : public RSprite {
 public:
  explicit ProgressRing(double radius);

  // From the percent that it shows now.
  void moveTo(double percent, Duration time);

 private:
  void draw(int percent);

  const double radius_;
  int shown_ = -1;
  UniqueHandle move_;
};
