// The row of a skill, with its way and the comprehension and energy that it needs.
#pragma once

#include "view/ui/dizi/role/rows/MsgBar.h"

class ItemSkillTbBox;

class MsgSkillBar : public MsgBar {
 public:
  MsgSkillBar(const Backgrounds& backgrounds, Handler onButton);

 private:
  void fill(const SlotItem& item, const SlotChoices& choices) override;

  Ref<ItemSkillTbBox> icon_;
  Ref<RSprite> needs_;
};
