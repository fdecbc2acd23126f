// Follows one press to its release, wherever on the screen that falls.
#pragma once

#include "platform/base/Object.h"

class PressTracker {
 public:
  // Replaces the press being followed. Either action may be empty.
  void begin(Object& owner, Action onMove, Action onRelease);
  // Stops following, with no call of `onRelease`.
  void end();
  bool active() const { return release_.active(); }

 private:
  UniqueHandle move_;
  UniqueHandle release_;
};
