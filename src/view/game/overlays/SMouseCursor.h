// The ripple under the finger at every release.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class CBigImages;

class SMouseCursor : public Object {
 public:
  static SMouseCursor& getInstance();

  // Once the assets are open. A second call does nothing.
  void setUp();
  void pause(bool paused) { paused_ = paused; }

 private:
  void ripple(Point global);

  Ref<CBigImages> sheet_;
  bool paused_ = false;
};
