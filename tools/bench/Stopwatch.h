// The best time of many is the one that other work on the machine has disturbed least.
#pragma once

#include <algorithm>

#include "platform/base/Time.h"

class Stopwatch {
 public:
  void start() { start_ = std::chrono::steady_clock::now(); }
  void stop() { best_ = std::min<Duration>(best_, std::chrono::steady_clock::now() - start_); }
  double bestMs() const { return best_.count(); }

 private:
  std::chrono::steady_clock::time_point start_;
  Duration best_ = Duration::max();
};
