// Detects sideways swipes on an object, and steps while the finger moves. It ends when the object is disposed.
#pragma once

#include "platform/display/DisplayObject.h"
#include "ui/scroll/PressTracker.h"

class CMouseMoveLR : public Object {
 public:
  // `onBack` is a swipe to the right and `onForward` one to the left. `onStep` gets +1 for each `delicacy` design
  // pixels moved to the right, and -1 to the left.
  CMouseMoveLR(Arg<DisplayObject> display, Action onBack, Action onForward, std::function<void(int)> onStep = {},
               int delicacy = 20);

 private:
  void step();
  void release();

  const Action onBack_;
  const Action onForward_;
  const std::function<void(int)> onStep_;
  const int delicacy_;
  double pressX_ = 0;
  double reportedX_ = 0;
  double reportedDistance_ = 0;
  PressTracker press_;
};
