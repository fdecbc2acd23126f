// A tab of the skill atlas: the two pictures of its number, the chosen one while selected.
#pragma once

#include "ui/list/BasicMoveBox.h"

class SkillTujianTab : public BasicMoveBox<int> {
 public:
  SkillTujianTab();

 private:
  void showData() override;
  void showSelect() override { showData(); }

  Ref<Bitmap> face_;
};
