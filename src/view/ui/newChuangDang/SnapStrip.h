// Base of the chapter overview's two strips: items at a fixed pitch behind a window, which are flung and snap to that
// pitch, between two arrows.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/scroll/PressTracker.h"

class RButton;

class SnapStrip : public RSprite {
 public:
  // Where a strip comes to rest when it is released at `offset` after a last finger step of `step`, limits aside.
  static double restingOffset(double offset, double step, double pitch, int designWidth);

 protected:
  // The strip ends `endMargin` before the window does when it is slid all the way.
  SnapStrip(Size window, double pitch, double endMargin);

  // -1 for the left arrow, 1 for the right one.
  virtual void onArrow(int direction) = 0;
  virtual void onDragMove() {}
  virtual void onDragEnd() {}

  bool overflows() const;
  // Makes the strip follow the finger until it is lifted.
  void beginDrag();
  // Within the limits, which also switch the arrows.
  void slideTo(double offset, Action onStep = {}, Action onArrival = {});
  // Where the strip is, or is sliding to.
  double targetOffset() const { return slide_.active() ? target_ : strip_->x(); }

  Ref<RSprite> strip_;  // Its children are the items.
  Ref<RButton> left_;
  Ref<RButton> right_;

 private:
  double length() const { return strip_->numChildren() * pitch_; }

  double pitch_;
  double reach_;
  double target_ = 0;
  double fingerX_ = 0;
  double lastStep_ = 0;
  PressTracker drag_;
  UniqueHandle slide_;
};
