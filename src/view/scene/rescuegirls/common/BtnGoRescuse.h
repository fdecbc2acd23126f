// The swaying go button of the invitation into the rescue.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class BtnGoRescuse : public RSprite {
 public:
  static constexpr double kSway = 10;
  explicit BtnGoRescuse(Action onClick);
  const Ref<DisplayObject>& button() const { return button_; }

 private:
  Ref<DisplayObject> button_;
  double angle_ = 0;
};

}  // namespace rescuegirls
