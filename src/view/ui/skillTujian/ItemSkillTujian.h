// A cell of the skill atlas: the skill's icon in the atlas's quality frame, with its name; a tap shows the skill's tip.
#pragma once

#include "model/tb/skill/SkillMapTb.h"
#include "ui/list/BasicPageRender.h"

class ItemSkillTbBox;

class ItemSkillTujian : public BasicPageRender<Ref<SkillMapTb>> {
 public:
  static constexpr Size kPitch{310, 135};
  // How far from the grid's left edge a name may reach: the atlas's paper ends there, short of the third column's
  // full width.
  static constexpr double kNamesRight = 876;

  void dispose() override;

 private:
  void render() override;

  Ref<ItemSkillTbBox> icon_;
};
