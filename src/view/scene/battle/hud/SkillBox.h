// The small icon of a fighter's skill, which jumps out when the skill is used.
#pragma once

#include "ui/base/RSprite.h"

struct SkillTb;

class SkillBox : public RSprite {
 public:
  SkillBox(const SkillTb& skill, Point home);

  int id() const { return id_; }
  // A jump under way starts over.
  void flashSkill();

 private:
  void goHome();
  void jump();

  const int id_;
  const Point home_;
};
