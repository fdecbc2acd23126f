// Content under a scroll rectangle that follows the finger and then glides to a stop, frame by frame. The caller says
// how long the content is. The base of SVSimpleScroll and SHSimpleScroll.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/scroll/Axis.h"
#include "ui/scroll/PressTracker.h"

class GlideScroller : public RUIComponent {
 public:
  // Where to go when the content's length changes; a number above 0 is a scroll position.
  static constexpr int kStart = 0;
  static constexpr int kEnd = -1;
  static constexpr int kStay = -2;

  double scrollPosition() const { return position_; }

 protected:
  GlideScroller(Axis axis, Size window, Ref<DisplayObject> content);

  void setContentLength(double length, double location, bool isSlow);
  void scrollTo(double position);
  double range() const;
  double restingPosition() const { return glide_.active() ? target_ : position_; }
  // The position has changed, or the content has come to rest.
  virtual void moved(bool atRest) {}

  const Size window_;
  double contentLength_ = 0;
  double endOffset_ = 0;  // Taken off the range's end; a negative one lets the content scroll past it.

 private:
  void press();
  void follow();
  void glideTo(double target);
  bool wheel(double distance);
  double speedSample() const;

  const Axis axis_;
  const Ref<DisplayObject> content_;
  double position_ = 0;
  double target_ = 0;
  double lastPointer_ = 0;
  double lastSample_ = 0;
  double speed_ = 0;
  PressTracker press_;
  UniqueHandle glide_;
};
