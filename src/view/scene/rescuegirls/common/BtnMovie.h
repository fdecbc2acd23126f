// A picture button of the rescue's empty-list hints, with an arrow that sways beside it.
#pragma once

#include "ui/base/RSprite.h"

namespace rescuegirls {

class BtnMovie : public RSprite {
 public:
  static constexpr double kArrowX = 200, kSway = 15;

  BtnMovie(const std::string& url, Action onClick);

 private:
  Ref<DisplayObject> arrow_;
  double angle_ = 0;
};

}  // namespace rescuegirls
