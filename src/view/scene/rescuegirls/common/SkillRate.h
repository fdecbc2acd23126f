// The mark between two skill slots of a card: how well the two skills link, grade 0 to 3, or nothing.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class PSwfBitmap;

namespace rescuegirls {

class SkillRate : public RSprite {
 public:
  SkillRate(double x, double y);
  void setRate(int grade);
  int rate() const { return rate_; }

 private:
  std::array<Ref<PSwfBitmap>, 4> marks_;
  int rate_ = 0;
};

}  // namespace rescuegirls
