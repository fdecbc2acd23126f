// The player's hero tokens. The recruit hall sets the count each time it opens.
#pragma once

#include "platform/base/Object.h"

class XKLManger : public Object {
 public:
  static constexpr EventType<> XKL_CHANGE{"xkl_change"};

  static XKLManger& getInstance() { return singleton<XKLManger>(); }

  int num_xkl() const { return count_; }
  void update(int count) {
    count_ = count;
    emit(XKL_CHANGE);
  }
  void updateAdd(double change);

 private:
  int count_ = 0;
};
