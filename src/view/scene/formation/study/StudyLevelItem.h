// A box of the study dialog: one formation level with its bonus.
#pragma once

#include "ui/base/RSprite.h"

class StudyLevelItem : public RSprite {
 public:
  StudyLevelItem(Ref<CBigImages> sheet, bool isCurrent) : sheet_(std::move(sheet)), isCurrent_(isCurrent) {}

  // The bonus is a fraction.
  void updateLevel(int level, double bonus);

 private:
  const Ref<CBigImages> sheet_;
  const bool isCurrent_;
};
