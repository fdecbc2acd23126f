// A bar that fills in a given time behind a spark, with a tip under it.
#pragma once

#include "ui/base/RSprite.h"

class NowRecruitLoadingBar : public RSprite {
 public:
  static constexpr Size kSize{420, 26};

  explicit NowRecruitLoadingBar(const std::string& tip);

  // Fills the bar, calls `onFull` and hides the bar. The caller makes it visible.
  void show(Duration time, Action onFull);

 private:
  Ref<DisplayObject> window_;
  Ref<RSprite> front_;
  UniqueHandle filling_;
};

// The glow and the spark at the front of a filling bar, around their middle.
Ref<RSprite> makeBarSpark();
