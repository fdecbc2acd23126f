// One skill of the pavilion's sliding strip: its icon with the level number; a tap selects it.
#pragma once

#include "model/skill/InfoSkillEntry.h"
#include "ui/list/BasicMoveBox.h"

class ItemSkillTbBox;
struct SkillTb;

class XiulianSkillBox : public BasicMoveBox<Ref<InfoSkillEntry>> {
 public:
  XiulianSkillBox();

  void setnum(int level);
  // A fresh record of that id: its level, quality and position are the caller's to set.
  void updateSkill(int skillId);
  const Ref<SkillTb>& skillTb() const { return skillTb_; }

 private:
  void showData() override;
  void showSelect() override;

  Ref<SkillTb> skillTb_;
  Ref<ItemSkillTbBox> icon_;
};
