// A small stepper: a count from 0 between two arrows, one step for each press.
#pragma once

#include "ui/base/RSprite.h"

class ComLfRtSelect : public RSprite {
 public:
  // Without `mayIncrease` there is no upper bound.
  explicit ComLfRtSelect(Action onChange, std::function<bool()> mayIncrease = {});

  int num_curr() const { return count_; }
  void setValue(int count);

 private:
  Action onChange_;
  Ref<TextField> text_;
  int count_ = 0;
};
