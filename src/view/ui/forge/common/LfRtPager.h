// The page bar over the unworn equipment. It counts the pages once, when it is made, and asks for page 1 at once.
#pragma once

#include "ui/base/RUIComponent.h"

class PBmpButton;

class LfRtPager : public RUIComponent {
 public:
  // `step` is -1 or 1 for an arrow, and 0 at the start.
  using PageHandler = std::function<void(int page, int step)>;

  LfRtPager(PageHandler onPage, int pageSize, double rightArrowX = 460);

 private:
  void turn(int step);

  const PageHandler onPage_;
  const int maxPage_;
  int page_ = 1;
  Ref<PBmpButton> left_;
  Ref<PBmpButton> right_;
  Ref<TextField> text_;
};
