// The best time of many is the one that other work on the machine has disturbed least. By default it counts the
// processor time of all the process's threads, the driver's included, which a busy machine inflates less than the time
// on the clock.
#pragma once

#include <algorithm>
#include <ctime>

#include "platform/base/Time.h"

inline Duration timeOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

class Stopwatch {
 public:
  // CLOCK_MONOTONIC for the time on the clock.
  explicit Stopwatch(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) : clock_(clock) {}

  void start() { start_ = timeOn(clock_); }
  void stop() { best_ = std::min(best_, timeOn(clock_) - start_); }
  double bestMs() const { return best_.count(); }

 private:
  clockid_t clock_;
  Duration start_{};
  Duration best_ = Duration::max();
};
