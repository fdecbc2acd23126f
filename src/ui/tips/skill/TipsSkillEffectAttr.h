// The icons of a skill's effects: beside their title, or under it in a narrow column.
#pragma once

#include "model/tb/skill/SkillTb.h"
#include "ui/tips/TipsRow.h"

class TipsSkillEffectAttr : public TipsRow<SkillTb> {
 public:
  explicit TipsSkillEffectAttr(double width = TipsElementsTools::ELEMENTS_WIDTH) : TipsRow(width) {}

 private:
  void fill(const Ref<SkillTb>& skill) override;
};
