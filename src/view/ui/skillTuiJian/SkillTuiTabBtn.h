// A tab of the skill advice: the two pictures of its tag, the chosen one while selected.
#pragma once

#include "ui/list/BasicMoveBox.h"

class SkillTuiTabBtn : public BasicMoveBox<int> {
 public:
  SkillTuiTabBtn();

 private:
  void showData() override;
  void showSelect() override { showData(); }

  Ref<Bitmap> face_;
};
