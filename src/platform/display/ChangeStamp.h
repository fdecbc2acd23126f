// Whatever changes the picture takes a new stamp from one rising counter. A cached rendering is still good while no
// stamp of what it shows is newer than itself.
#pragma once

#include <cstdint>

class ChangeStamp {
 public:
  static uint64_t latest() { return counter_; }
  uint64_t value() const { return value_; }
  void renew() { value_ = ++counter_; }

 private:
  static inline uint64_t counter_ = 0;
  uint64_t value_ = 0;
};
