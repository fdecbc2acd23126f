// One skill of a recommended set: its icon and whether the player owns it, idle or in use by a disciple.
#pragma once

#include "ui/base/RSprite.h"

struct SkillTb;

class SkillTuiItem : public RSprite {
 public:
  SkillTuiItem(int id, double x, double y);

  // An icon of a skill not owned blinks its mark once.
  void check();

  bool hasSkill = false;
  bool inUse = false;
  Ref<SkillTb> skillTb;

 private:
  Ref<Bitmap> mark_;
};
