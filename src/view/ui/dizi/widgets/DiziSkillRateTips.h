// A bubble that names a chain grade for a moment. Its sheet holds "else/bg_arrow_tips", with "_left" or "_right".
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/dizi/widgets/DiziSkillRate.h"

class DiziSkillRateTips : public RSprite {
 public:
  enum class Kind { Plain, Left, Right };

  DiziSkillRateTips(double x, double y, Arg<CBigImages> sheet, Kind kind = Kind::Plain);

  int data() const { return grade_; }
  // Any grade but 0 to 3 hides the bubble at once.
  void setData(int grade);

 private:
  int grade_ = DiziSkillRate::kNoLink;
  double backgroundWidth_ = 0;
  Ref<TextField> text_;
  UniqueHandle fade_;
};
