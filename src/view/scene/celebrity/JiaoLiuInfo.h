// The exchange counter of the celebrity house: its plate, which says what it counts, the exchanges left today against
// the allowance to its right, and the button that buys one.
#pragma once

#include "ui/base/RSprite.h"

class JiaoLiuInfo : public RSprite {
 public:
  JiaoLiuInfo(Arg<CBigImages> sheet, Action onAdd);

  // A negative value keeps the one shown.
  void update(int num, int max);
  // "3/10", the count in red.
  static std::string countText(int num, int max);

  int num() const { return num_; }
  int max() const { return max_; }

 private:
  Ref<TextField> text_;
  int num_ = 0;
  int max_ = 0;
};
