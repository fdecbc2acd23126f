// The bubble over a link mark of the adjust card: it names the link's grade for a moment, then fades.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace rescuegirls {

class RateTips : public RSprite {
 public:
  static constexpr auto kShown = 1500ms;

  RateTips(double x, double y, const std::string& type = {});
  void setData(int grade);
  int data() const { return grade_; }

 private:
  Ref<TextField> text_;
  UniqueHandle hide_;
  UniqueHandle fade_;
  int grade_ = -1;
};

}  // namespace rescuegirls
