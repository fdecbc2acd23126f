/*
 * Stacks four pictures in one spot and shows the one whose index equals the grade, so a grade
 * outside 0 to 3 leaves the mark blank.
 */
#include "view/scene/rescuegirls/common/SkillRate.h"

#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {

SkillRate::SkillRate(double x, double y) {
  setPosition(x, y);
  for (size_t i = 0; i < marks_.size(); ++i)
    marks_[i] = addImage({}, concat("assets/images/ui/rescuegirls/common/img_arrow_", i + 1, ".png"));
  setRate(0);
}

void SkillRate::setRate(int grade) {
  rate_ = grade;
  for (int i = 0; i < std::ssize(marks_); ++i) marks_[i]->setVisible(i == grade);
}

}  // namespace rescuegirls
