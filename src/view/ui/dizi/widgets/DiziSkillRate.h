// The arrow that shows how well two neighbouring skills chain. Its sheet holds "else/img_arrow_1" to "_4".
#pragma once

#include "ui/base/RSprite.h"

class DiziSkillRate : public RSprite {
 public:
  static constexpr int kNoLink = -1;
  static constexpr int kGrades = 4;

  DiziSkillRate(int grade, double x, double y, Arg<CBigImages> sheet);

  // Any grade but 0 to 3 shows nothing.
  void setData(int grade);
};
