// The option boxes of a choice question, two to a row; in single-choice mode a tick takes the other one off.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class QuestionCheckBox;

class CheckBoxGroup : public RSprite {
 public:
  explicit CheckBoxGroup(int count = 6, bool single = false, double columnStep = 410, double rowStep = 90);

  bool isSingle = false;
  // Shows the options of page `page` with their recorded ticks; nothing for an empty list.
  void updateList(const Value& options, int page);

 private:
  void changed(QuestionCheckBox& box);

  const int count_;
  const double columnStep_, rowStep_;
  int page_ = 0;
  std::vector<Ref<QuestionCheckBox>> boxes_;
  Weak<QuestionCheckBox> choice_;
};
