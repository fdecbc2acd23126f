// The dispatcher through which the friendship popup's left side tells its right side which celebrity it shows.
#pragma once

#include "platform/base/Object.h"

class LfRtManger : public Object {
 public:
  static LfRtManger& getInstance() { return singleton<LfRtManger>(); }
};
